/*
 * Writes one table in each of the five export formats, reads the file back through the read-export
 * script as lines with | between the cells, and compares that with what should have arrived. Other
 * tests look at text that could pass for markup or a formula, at the limits of a format, and at a
 * failure, which must leave an earlier file as it was.
 */
#include <gmock/gmock.h>

#include "office/export_table.h"
#include "support/database.h"

namespace convenios::office {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ExportFormats : public testing::Test {
protected:
    void add(const std::vector<std::string>& cells) {
        for (const std::string& cell : cells) rows.add(cell);
        rows.endRow();
    }
    // A parameter of function type is a pointer, so each of the five writers, alike in signature,
    // can be passed. The script must succeed too, as outputOf checks its status.
    std::string readBack(decltype(writeHtml) write, const std::string& extension) {
        const std::string path = folder.path() / ("informe." + extension);
        write(table, path);
        return test::outputOf(TESTS_FOLDER "/support/read-export " + path);
    }

    TemporaryFolder folder;
    ExportRows rows;
    // The tests add rows after this table is made and still find them in the files, so it refers
    // to the member above, which must be declared first.
    ExportTable table{"<A & \"B\">", {{"CÓDIGO <1>", "@s3", 0}, {"VALOR", "@n6.2", 1}, {"FECHA", "@d6.", 2}}, rows};
};

TEST_F(ExportFormats, NumbersDatesAndCodesArriveAsSuch) {
    add({"00123", "-1234567.5", std::to_string(Date::of(2026, 3, 31).number)});
    add({"Muñoz Peña  ", "12345678901234567.89", "0"});
    add({"-15", "0.125", std::to_string(Date::of(1899, 1, 2).number)});
    add({"", "n/a"});
    // These formats show a value as its picture says: 0.125 becomes 0.13. A date of 0 and a
    // missing cell are both left blank.
    const std::string shown =
        "CÓDIGO <1>|VALOR|FECHA\n00123|-1,234,567.50|31.03.2026\n"
        "Muñoz Peña|12,345,678,901,234,567.89|\n-15|0.13|02.01.1899\n|n/a|\n";
    const std::string exact =
        "CÓDIGO <1>|VALOR|FECHA\n00123|-1234567.5|2026-03-31\n"
        "Muñoz Peña|12345678901234567.89|\n-15|0.125|1899-01-02\n|n/a|\n";
    EXPECT_EQ(readBack(writeHtml, "html"), shown);
    EXPECT_EQ(readBack(writeDocx, "docx"), shown);
    EXPECT_EQ(readBack(writeText, "txt"), exact);
    EXPECT_EQ(readBack(writeXml, "xml"), exact);
    // Quotes mark a cell stored as text. The long number has more digits than a double can keep,
    // and a sheet's calendar does not reach back to 1899, so both arrive as text.
    EXPECT_EQ(readBack(writeXlsx, "xlsx"),
        "'CÓDIGO <1>'|'VALOR'|'FECHA'\n'00123'|-1234567.5|2026-03-31\n"
        "'Muñoz Peña'|'12345678901234567.89'|\n'-15'|0.125|'1899-01-02'\n|'n/a'|\n");
}

TEST_F(ExportFormats, NoTextBecomesMarkupOrAFormulaOrBreaksTheFile) {
    struct Case {
        std::string given, read;
        bool formula = false;
    };
    // The length 8 carries the text past its zero byte, where a plain literal would end. Each
    // control character reads as a space. The stray byte F1 becomes one U+FFFD, and U+FFFF one for
    // each of its three bytes.
    const Case cases[] = {{"=1+1", "=1+1", true}, {"\t@SUM(A1)", " @SUM(A1)", true}, {"-2+3", "-2+3", true},
        {"</td><b>&amp;]]>", "</td><b>&amp;]]>"}, {"\"a\";=b", "\"a\";=b"},
        {std::string("a\0b\r\nc\x1b.", 8), "a b  c ."}, {"a\xF1o \xEF\xBF\xBF", "a\uFFFDo \uFFFD\uFFFD\uFFFD"},
        {std::string(255, 'x'), std::string(255, 'x')}, {std::string(600, 'y'), std::string(600, 'y')}};
    table.columns = {{"T", "@s3", 0}};
    std::string plain = "T\n", guarded = "T\n", quoted = "'T'\n";
    for (const Case& text : cases) {
        add({text.given});
        plain += text.read + "\n";
        // Plain text gets an apostrophe before what a spreadsheet would compute: =1+1 is written
        // '=1+1. The code -15 of the test above stays bare.
        guarded += (text.formula ? "'" : "") + text.read + "\n";
        quoted += "'" + text.read + "'\n";
    }
    EXPECT_EQ(readBack(writeHtml, "html"), plain);
    EXPECT_EQ(readBack(writeDocx, "docx"), plain);
    EXPECT_EQ(readBack(writeXml, "xml"), plain);
    EXPECT_EQ(readBack(writeText, "txt"), guarded);
    EXPECT_EQ(readBack(writeXlsx, "xlsx"), quoted);
}

TEST_F(ExportFormats, AnEmptyReportKeepsItsHeadingsAndAWideOneContinuesInASecondTable) {
    table.columns.assign(64, {"A", "@s1", 0});
    // A Word table takes at most 63 columns, so the 64th heading starts a second one.
    EXPECT_EQ(readBack(writeDocx, "docx"), join(std::vector<std::string>(63, "A"), "|") + "\nA\n");
    EXPECT_EQ(readBack(writeXlsx, "xlsx"), join(std::vector<std::string>(64, "'A'"), "|") + "\n");
}

TEST_F(ExportFormats, AFailureIsToldAndLeavesTheEarlierFile) {
    for (const auto write : {writeHtml, writeXlsx, writeDocx, writeText, writeXml})
        EXPECT_THAT([&] { write(table, folder.path() / "falta/x"); }, ThrowsMessage<FileError>(HasSubstr("falta/x:")));

    writeFile(folder.path() / "x", "antes");
    while (rows.size() < 1'048'576) rows.endRow();
    // A sheet has 1048576 rows and the headings take one, so this many data rows is one too many.
    EXPECT_THAT([&] { writeXlsx(table, folder.path() / "x"); }, ThrowsMessage<FileError>(HasSubstr("caben 1048575")));
    EXPECT_EQ(readFile(folder.path() / "x"), "antes");
}

TEST_F(ExportFormats, EveryRowOfALongReportIsKept) {
    std::string expected = "CÓDIGO <1>;VALOR;FECHA\n";
    for (int row = 0; row < 10'000; ++row) {
        add({std::string(row % 600, 'x'), std::to_string(row)});
        expected += std::string(row % 600, 'x') + ";" + std::to_string(row) + ";\n";
    }
    writeText(table, folder.path() / "x");
    // Compared inside EXPECT_TRUE, so that a failure does not print some three megabytes.
    EXPECT_TRUE(readFile(folder.path() / "x") == expected);
}

}  // namespace
}  // namespace convenios::office
