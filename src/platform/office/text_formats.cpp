// The export formats that are one file of text: HTML, delimited text and XML.
#include "office/export_table.h"
#include "office/markup.h"
#include "runtime/files.h"

namespace convenios::office {
namespace {

using Kind = ExportValue::Kind;
using Values = std::span<const ExportValue>;

// Writes to a replacement and commits it only after the text is complete and closed. An exception
// from write or close skips the commit, so the file at path is not replaced by half a table.
void replaceFile(const std::filesystem::path& path, const std::function<void(TextFile&)>& write) {
    Replacement replacement(path);
    TextFile file(replacement.path());
    write(file);
    file.close();
    replacement.commit();
}

// The rule "white-space: pre" keeps runs of blanks, which HTML would otherwise collapse into one.
// writeHtml gives the class n to numbers.
constexpr std::string_view styleSheet = R"(<style>
body { font: 10pt Arial, "Liberation Sans", sans-serif; }
h1 { font-size: 14pt; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 2px 6px; white-space: pre; text-align: left; }
th { background: #e6e6e6; position: sticky; top: 0; }
.n { text-align: right; }
</style>)";

/// A spreadsheet that opens the file would run a text that begins like a formula, unless an apostrophe leads it.
std::string textField(std::string_view value, char separator) {
    // Line breaks are blanks from here on, so a field needs no quoting for them and a record stays
    // on one line.
    std::string field = printable(value);
    // Leading blanks are looked past, since a tab before the "=" has become one. "-5" stays as it
    // is, being a plain number, but "-5-3" becomes "'-5-3".
    const std::size_t first = field.find_first_not_of(' ');
    if (first != std::string::npos && std::string_view("=+-@").find(field[first]) != std::string_view::npos &&
        !isPlainNumber(field))
        field.insert(0, 1, '\'');
    // A comma is quoted too, for the readers that split there whatever the separator.
    if (field.find_first_of({separator, ',', '"'}) == std::string::npos) return field;
    // Quotes inside are doubled, so a field such as 5" is written as "5""".
    return '"' + replaceAll(field, "\"", "\"\"") + '"';
}

// Any kind but a number or a date counts as text. The words go into the file, as the tipo
// attribute of writeXml.
std::string_view typeName(const Picture& picture) {
    return picture.kind() == Picture::Kind::Number ? "numero"
           : picture.kind() == Picture::Kind::Date ? "fecha"
                                                   : "texto";
}

}  // namespace

// Title, headings and values all pass through escaped, so none of them can act as markup. Values
// appear as shown, whereas writeText and writeXml take the exact ones.
void writeHtml(const ExportTable& table, const std::filesystem::path& path) {
    replaceFile(path, [&](TextFile& file) {
        const std::string title = escaped(table.title);
        file.add("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + "</title>");
        file.add(styleSheet);
        file.write("</head>\n<body>\n<h1>" + title + "</h1>\n<table>\n<thead><tr>");
        for (const ExportColumn& column : table.columns) {
            // A heading is aligned by the picture of its column, but a cell below by the kind of
            // its own value.
            file.write(column.picture.kind() == Picture::Kind::Number ? "<th class=\"n\">" : "<th>");
            file.write(escaped(column.heading) + "</th>");
        }
        file.add("</tr></thead>\n<tbody>");
        // Each row goes to the file as soon as it is built, so the text of the whole table is not
        // gathered in memory.
        table.forEachRow([&](Values values) {
            std::string line = "<tr>";
            for (const ExportValue& value : values)
                line.append(value.kind == Kind::Number ? "<td class=\"n\">" : "<td>")
                    .append(escaped(value.shown()))
                    .append("</td>");
            file.add(line += "</tr>");
        });
        file.add("</tbody>\n</table>\n</body>\n</html>");
    });
}

void writeText(const ExportTable& table, const std::filesystem::path& path) {
    replaceFile(path, [&](TextFile& file) {
        // Shared by headings and rows: textOf is a pointer to a data member for the former and to
        // a method for the latter, and std::invoke accepts both. Headings thus get the same
        // apostrophes and quotes as values.
        const auto addLine = [&](const auto& items, auto textOf) {
            std::vector<std::string> fields;
            fields.reserve(items.size());
            for (const auto& item : items) fields.push_back(textField(std::invoke(textOf, item), table.separator));
            file.add(join(fields, {&table.separator, 1}));
        };
        addLine(table.columns, &ExportColumn::heading);
        table.forEachRow([&](Values values) { addLine(values, &ExportValue::exact); });
    });
}

void writeXml(const ExportTable& table, const std::filesystem::path& path) {
    replaceFile(path, [&](TextFile& file) {
        // Headings repeat and hold blanks, so they cannot name elements.
        std::vector<std::string> tags;
        file.add(xmlDeclaration + "<informe titulo=\"" + escaped(table.title) + "\">");
        // The opening tag of a column is the same in every row, so it is built and escaped once,
        // indentation included.
        for (const ExportColumn& column : table.columns)
            tags.push_back("    <campo nombre=\"" + escaped(column.heading) + "\" tipo=\"" +
                           std::string(typeName(column.picture)) + "\">");
        table.forEachRow([&](Values values) {
            std::string row = "  <fila>\n";
            // Value i goes with tag i, so a row must not hold more values than the table has
            // columns.
            for (std::size_t i = 0; i < values.size(); ++i)
                row.append(tags[i]).append(escaped(values[i].exact())).append("</campo>\n");
            file.add(row += "  </fila>");
        });
        file.add("</informe>");
    });
}

}  // namespace convenios::office
