/*
 * Fills workbooks through EXCEL and checks the saved files with separate readers: a read-export
 * program, openpyxl and plain zip access. A test opens a book, selects a cell before each
 * assignment, and calls SALIR before it looks at the file. The refusal test instead compares
 * checksums of the whole folder before and after. The last test calls movedFormula directly, with
 * no workbook.
 */
#include "office/workbook.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "office/formula.h"
#include "support/database.h"

namespace convenios {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each test gets a new folder with freshly built books. The folder is declared before excel, so it
// is destroyed after it and outlives any book still open.
class Workbooks : public testing::Test {
protected:
    Workbooks() { shell("/usr/bin/python3 " TESTS_FOLDER "/fixtures/workbooks.py"); }

    std::string path(const std::string& name) const { return folder.path() / name; }
    std::string shell(const std::string& command) const { return test::outputOf("cd " + path("") + " && " + command); }
    std::string python(const std::string& code) const {
        writeFile(
            path("check.py"), "import re\nfrom openpyxl import load_workbook\nfrom zipfile import ZipFile\n" + code);
        return shell("/usr/bin/python3 check.py");
    }
    // Leaves the book open, so the caller must call SALIR to save. INICIAR comes first because an
    // earlier fill may have thrown halfway; an empty cell list just opens the book.
    void fill(const std::string& name, const std::vector<std::pair<const char*, const char*>>& cells) {
        excel.INICIAR();
        excel.ABRIRARCHIVO(path(name));
        for (const auto& [cell, text] : cells) {
            excel.SELECCIONAR(cell);
            excel.ASIGNAR(text);
        }
    }

    TemporaryFolder folder;
    EXCEL excel;
};

TEST_F(Workbooks, FillsTheFirstSheetAndKeepsAllElse) {
    fs::copy(path("plantilla.xlsx"), path("antes.xlsx"));
    // Cells come out of order and some twice, where the last value wins: B2 ends as 1234.5 and A5
    // as empty. Only plain decimals become numbers; 007, 1e3, 1,5 and the 16-digit value stay
    // text, which keeps their exact characters, and =1+1 is stored as text, not as a formula.
    fill("plantilla.xlsx",
        {{"B000003", "-0.5"}, {"a000003", "=1+1"}, {"A000002", ""}, {"A000002", "007"}, {"B000002", "1"},
            {"B000002", "1234.5"}, {"C000002", "1e3"}, {"C000003", "1234567890123456"}, {"A000004", " Muñoz <&>"},
            {"B000004", "0"}, {"A000005", "x"}, {"A000005", ""}, {"E000008", "1,5"}});
    excel.SALIR();
    EXPECT_EQ(shell(TESTS_FOLDER "/support/read-export plantilla.xlsx"),
        "'Código'|'Valor'|' '|=SUM(B2:B9)|\n'007'|1234.5|'1e3'||\n'=1+1'|-0.5|'1234567890123456'||\n"
        "' Muñoz <&>'|0|||\n||||\n||||\n'Pie'||||\n||||'1,5'\n");
    EXPECT_EQ(python(R"(
s = load_workbook("plantilla.xlsx").active
print(s["A1"].font.b, s["B2"].number_format, s["B3"].number_format, s["B4"].font.i, s.row_dimensions[4].height)
print(load_workbook("plantilla.xlsx", read_only=True).active.calculate_dimension(), len(s._charts))
old, new = ZipFile("antes.xlsx"), ZipFile("plantilla.xlsx")
print(*(part for part in old.namelist() if old.read(part) != new.read(part))))"),
        "True 0.000 #,##0.00 True 30.0\nA1:E8 1\nxl/worksheets/sheet1.xml xl/workbook.xml\n");
}

/// A date keeps the look of its cell, and shows as a date: in its own format when that is one, else in the short one.
TEST_F(Workbooks, DatesShowAsDates) {
    excel.ABRIRARCHIVO(path("plantilla.xlsx"));
    // 1900-03-01 is the first day after the 29 February 1900 that Excel counts though it never
    // existed, so a serial number off by one would show here. An empty Date leaves its cell
    // without a value.
    for (const auto& [cell, date] : {std::pair{"B000002", Date::of(2026, 3, 5)}, {"B000004", Date::of(1900, 3, 1)},
             {"C000004", Date::of(2026, 12, 31)}, {"A000005", Date{}}}) {
        excel.SELECCIONAR(cell);
        excel.ASIGNAR(date);
    }
    excel.SALIR();
    // The second session starts from the saved file, so B3 is given its date format on top of
    // those already added.
    fill("plantilla.xlsx", {});
    excel.SELECCIONAR("B000003");
    excel.ASIGNAR(Date::of(2026, 3, 6));
    excel.SALIR();
    // The fixture has five cell formats; the date gives one more to each of the three that show none.
    EXPECT_EQ(python(R"py(
s = load_workbook("plantilla.xlsx").active
for name in ("B2", "B3", "B4", "C4"): print(name, s[name].value.date(), s[name].is_date, s[name].font.i)
formats = re.search('<cellXfs count="([0-9]+)">(.*)</cellXfs>', ZipFile("plantilla.xlsx").read("xl/styles.xml").decode())
print(s["A5"].value, formats[1], formats[2].count("<xf "), s["B2"].number_format))py"),
        "B2 2026-03-05 True False\nB3 2026-03-06 True False\nB4 1900-03-01 True True\nC4 2026-12-31 True True\n"
        "None 8 8 mm-dd-yy\n");
}

TEST_F(Workbooks, FormulasOutliveAnOverwrittenNeighbourAndAreCalculatedAnew) {
    fill("guardado.xlsx", {{"B000001", "5"}, {"A000002", "7"}});
    excel.SELECCIONAR("B000004");
    // One cell of an array formula cannot be changed alone. The refusal must not spoil the
    // session: the SALIR below still saves the two earlier values.
    EXPECT_THAT(
        [&] { excel.ASIGNAR("1"); }, ThrowsMessage<FileError>(HasSubstr("B4: es parte de una fórmula matricial")));
    excel.SALIR();
    // B2 and B3 must keep their own formulas after B1 is overwritten. With data_only openpyxl
    // returns stored results, so None shows that the outdated ones are gone, and fullCalcOnLoad
    // has them worked out again on opening.
    EXPECT_EQ(python(R"(
print(list(load_workbook("guardado.xlsx")["Resumen"].values)[:3])
results, parts = load_workbook("guardado.xlsx", data_only=True), ZipFile("guardado.xlsx")
print(results["Resumen"]["B2"].value, results["Datos"]["D1"].value, b'fullCalcOnLoad="1"' in parts.read("xl/workbook.xml"))
print([part for part in parts.namelist() if re.search(b'calcChain|t="str"', parts.read(part))]))"),
        "[(1, 5), (7, '=A2*$A$1'), (3, '=A3*$A$1')]\nNone None True\n[]\n");
}

TEST_F(Workbooks, AFailedOrAbandonedExportTouchesNothing) {
    writeFile(path("texto.xlsx"), "a;b\n");
    writeFile(path("vacio.xlsx"), "");
    const std::string before = shell("cksum *");
    for (const std::string name : {"texto.xlsx", "vacio.xlsx", "cortado.xlsx", "documento.xlsx", "alterado.xlsx"})
        EXPECT_THAT([&] { fill(name, {}); }, ThrowsMessage<FileError>(HasSubstr(name + " no es un libro .xlsx")));
    EXPECT_THAT([&] { fill("falta.xlsx", {}); }, ThrowsMessage<FileError>(HasSubstr("no existe el archivo")));
    // XFE is one column past the last, XFD, and 1048577 one row past the last, 1048576. The others
    // lack a column or a row, use row zero, or hold a character out of place.
    for (const char* cell : {"000001", "A000000", "XFE000001", "A1048577", "A1000001B", "Ñ000001", "A-00001", "A", ""})
        EXPECT_THAT(
            [&] {
                // The valid A1 goes first, so a change is already pending when the bad cell
                // throws, and it must never reach the file.
                fill("plantilla.xlsx", {{"A1", "x"}, {cell, "x"}});
            },
            ThrowsMessage<FileError>(HasSubstr("no existe: ")))
            << cell;
    excel.INICIAR();

    // Nothing is read-only to the superuser.
    fs::permissions(path("plantilla.xlsx"), fs::perms::owner_read);
    if (geteuid() != 0) {
        EXPECT_THAT([&] { fill("plantilla.xlsx", {}); }, ThrowsMessage<FileError>(HasSubstr("no hay permiso")));
    }
    // The listing holds names as well as checksums, so an extra visible file left in the folder
    // would also fail here.
    EXPECT_EQ(shell("cksum *"), before);
}

TEST(Formulas, OnlyRelativeReferencesMove) {
    // The shift is two rows down and one column right: A1 becomes B3, $A1 becomes $A3 and Z9
    // carries over to AA11. Text that merely looks like a reference must stay: the function LOG10,
    // quoted strings, the sheet name 'A1 x', table columns in brackets, the number 1.5E3 and the
    // name Año1.
    const std::pair<const char*, const char*> cases[] = {{"A1+$A1+A$1+$A$1+Z9", "B3+$A3+B$1+$A$1+AA11"},
        {"SUM(A1:B2,C:$D,2:$3)*1.5E3", "SUM(B3:C4,D:$D,4:$3)*1.5E3"},
        {"LOG10(A1)&\"A1\"\"B2\"&IVA", "LOG10(B3)&\"A1\"\"B2\"&IVA"},
        {"'A1 x'!A1+Ene:Dic!A1+T1[[A1]:[B2]]+Año1+2", "'A1 x'!B3+Ene:Dic!B3+T1[[A1]:[B2]]+Año1+2"}};
    for (const auto& [formula, moved] : cases) EXPECT_EQ(office::movedFormula(formula, 2, 1), moved);
}

}  // namespace
}  // namespace convenios
