// The export as a new workbook of one sheet, with the headings in its first row.
#include "office/cells.h"
#include "office/export_table.h"
#include "office/markup.h"
#include "office/package.h"

namespace convenios::office {
namespace {

const std::string spreadsheetMl = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
constexpr std::size_t widestColumn = 60;
// Number styles exist for 0 to 15 decimals, so the highest style index is NumberStyle + 15 = 20.
constexpr int mostDecimals = 15;

/// The cell formats, in the order of `styles`; a number's is `NumberStyle` plus its decimals.
enum Style { HeadingStyle = 1, RightHeadingStyle, TextStyle, DateStyle, NumberStyle };

std::string styles() {
    // 49 is the built-in text format. Own formats are numbered from 164, as lower ids belong to
    // the built-in ones.
    constexpr int textFormat = 49, firstOwnFormat = 164;
    const auto style = [](int format) {
        return "<xf numFmtId=\"" + std::to_string(format) +
               R"(" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)";
    };
    // The order fixes the style indexes: the date code becomes DateStyle, 4, the code without
    // decimals NumberStyle, 5, and each further decimal takes the next one. Two decimals are thus
    // style 7, with format id 167.
    std::vector<std::string> codes = {"dd/mm/yyyy", "#,##0"};
    for (int decimals = 1; decimals <= mostDecimals; ++decimals) codes.push_back("#,##0." + std::string(decimals, '0'));

    // The file format reserves fills 0 and 1 for none and gray125, which is why the headings' grey
    // is fill 2.
    const std::string heading =
        R"(<xf numFmtId="0" fontId="1" fillId="2" borderId="0" xfId="0" applyFont="1" applyFill="1")";
    std::string formats;
    std::string cells = style(0) + heading + "/>" + heading +
                        R"( applyAlignment="1"><alignment horizontal="right"/></xf>)" + style(textFormat);
    for (int id = firstOwnFormat; const std::string& code : codes) {
        formats += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + code + "\"/>";
        cells += style(id++);
    }
    return xmlDeclaration + "<styleSheet" + spreadsheetMl + "><numFmts>" + formats + "</numFmts>" +
           R"(<fonts><font><sz val="10"/><name val="Arial"/></font><font><b/><sz val="10"/><name val="Arial"/></font></fonts>)"
           R"(<fills><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>)"
           R"(<fill><patternFill patternType="solid"><fgColor rgb="FFE6E6E6"/></patternFill></fill></fills>)"
           R"(<borders><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
           R"(<cellStyleXfs><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs><cellXfs>)" +
           cells +
           R"(</cellXfs><cellStyles><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>)";
}

/// All that comes before the rows: the sheet's extent, the frozen headings and the columns' widths.
std::string sheetOpening(const ExportTable& table) {
    // One row is added for the headings, and a table without columns still counts one, so that the
    // reference stays valid. Ten rows of three columns give A1:C11.
    const CellAddress last{
        static_cast<int>(table.rows.size()) + 1, std::max(static_cast<int>(table.columns.size()), 1)};
    std::string columns;
    for (int column = 0; const std::size_t width : table.widths(widestColumn)) {
        const std::string number = std::to_string(++column);
        // The sum is done in whole numbers: a width of 10 becomes 10 * 5 / 4 + 2 = 14.
        columns += "<col min=\"" + number + "\" max=\"" + number + "\" width=\"" + std::to_string(width * 5 / 4 + 2) +
                   "\" customWidth=\"1\"/>";
    }
    // The cols element is left out when there are no columns, since the format does not allow it
    // to be empty.
    return xmlDeclaration + "<worksheet" + spreadsheetMl + "><dimension ref=\"A1:" + last.name() + "\"/>" +
           R"(<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"
           "</sheetView></sheetViews>" +
           (columns.empty() ? "" : "<cols>" + columns + "</cols>") + "<sheetData>";
}

/// A number or a date that a sheet cannot hold as it is goes as a text.
void addCell(CellWriter& cells, CellAddress address, const ExportValue& value) {
    // Spreadsheets disagree about the days before March 1900.
    static const Date dayZero = Date::of(1899, 12, 30), firstDate = Date::of(1900, 3, 1);
    using Kind = ExportValue::Kind;
    // A number's picture must be set, as its decimals choose the style. Counted from dayZero, 1
    // March 1900 is day 61, while 28 February 1900 is written as text. An empty value writes
    // nothing.
    if (value.kind == Kind::Number && fitsNumberCell(value.text))
        cells.number(address, NumberStyle + value.picture->decimals(), value.text);
    else if (value.kind == Kind::Date && value.date >= firstDate)
        cells.number(address, DateStyle, std::to_string(value.date.number - dayZero.number));
    else if (value.kind != Kind::Empty)
        cells.text(address, TextStyle, value.exact());
}

void writeSheet(const ExportTable& table, PackedPart& sheet) {
    CellWriter cells;
    CellAddress address{1, 0};
    // The cells gather in the buffer while the row goes on, and the row's opening tag is written
    // just before them. The column falls back to 0, ready for the next row.
    const auto endRow = [&] {
        sheet.write("<row r=\"" + std::to_string(address.row) + "\">");
        sheet.write(cells.xml += "</row>");
        cells.xml.clear();
        address = {address.row + 1, 0};
    };
    // The column rises before the address is taken, so the first cell of a row is in column 1.
    const auto next = [&] { return ++address.column, address; };

    sheet.write(sheetOpening(table));
    for (const ExportColumn& column : table.columns)
        cells.text(
            next(), column.picture.kind() == Picture::Kind::Text ? HeadingStyle : RightHeadingStyle, column.heading);
    endRow();
    table.forEachRow([&](std::span<const ExportValue> values) {
        // An empty value still takes its column here, which keeps the later ones under their
        // headings.
        for (const ExportValue& value : values) addCell(cells, next(), value);
        endRow();
    });
    sheet.write("</sheetData></worksheet>");
}

}  // namespace

void writeXlsx(const ExportTable& table, const std::filesystem::path& path) {
    // The headings take one row, so lastRow - 1 rows of data are the most that fit. The check
    // comes before the package is made.
    if (table.rows.size() >= lastRow)
        throw FileError("No se pudo escribir el archivo " + path.string() + ": el informe tiene " +
                        std::to_string(table.rows.size()) + " filas y en una hoja de cálculo caben " +
                        std::to_string(lastRow - 1) + ". Elija otro formato.");
    Package package(path);
    describeParts(package, {{"xl/workbook.xml", "spreadsheetml.sheet.main", "officeDocument"},
                               {"xl/worksheets/sheet1.xml", "spreadsheetml.worksheet", "worksheet"},
                               {"xl/styles.xml", "spreadsheetml.styles", "styles"}});
    package.put("xl/workbook.xml",
        xmlDeclaration + "<workbook" + spreadsheetMl + " xmlns:r=\"" + relationshipTypes +
            R"("><bookViews><workbookView/></bookViews><sheets><sheet name="Informe" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    package.put("xl/styles.xml", styles());
    // The sheet is streamed row by row, unlike the other parts, which are built as whole strings.
    writeSheet(table, package.stream("xl/worksheets/sheet1.xml"));
    package.save();
}

}  // namespace convenios::office
