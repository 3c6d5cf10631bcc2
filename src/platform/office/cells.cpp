/*
 * Turns spreadsheet addresses into numbers and back, and writes cells as markup. The parsing
 * functions give 0 for what names no row or column, and CellAddress::parse turns that into an
 * empty result. Each public method of CellWriter appends one whole element to xml, which begin
 * opens as far as its style, so cells come out in the order of the calls.
 */
#include "office/cells.h"

#include <algorithm>
#include <cctype>

#include "office/markup.h"

namespace convenios::office {
namespace {

constexpr int keptDigits = 15;

/// Spreadsheets read "_x0041_" as "A", unless its first character is written in that notation itself.
std::string literal(std::string text) {
    for (std::size_t at = 0; (at = text.find("_x", at)) != std::string::npos; ++at) {
        const bool code = at + 6 < text.size() && text[at + 6] == '_' &&
                          std::all_of(&text[at + 2], &text[at + 6], [](unsigned char c) { return std::isxdigit(c); });
        // The underscore itself becomes _x005F_, so _x0041_ turns into _x005F_x0041_ and reads
        // back as typed. The step of 6 passes over what was put in; without it the search would
        // find the same code again and never end.
        if (code) text.insert(at + 1, "x005F_"), at += 6;
    }
    return text;
}

template <class... Texts>
void append(std::string& xml, const Texts&... texts) {
    (xml.append(texts), ...);
}

}  // namespace

std::optional<CellAddress> CellAddress::parse(std::string_view name) {
    const std::size_t digits = std::min(name.find_first_of("0123456789"), name.size());
    const CellAddress address{rowNumber(name.substr(digits)), columnNumber(name.substr(0, digits))};
    if (address.row == 0 || address.column == 0) return std::nullopt;
    return address;
}

std::string CellAddress::name() const {
    return columnName(column) + std::to_string(row);
}

std::string columnName(int column) {
    std::string letters;
    // There is no digit for zero, hence the column - 1: 28 gives B, then 27 / 26 leaves 1, which
    // puts A in front: AB.
    for (; column > 0; column = (column - 1) / 26) letters.insert(0, 1, static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

int columnNumber(std::string_view letters) {
    int column = 0;
    for (const char c : letters) {
        const int letter = c >= 'a' ? c - 'a' : c - 'A';
        // Checked at each letter, so the number cannot overflow: XFD gives 24, 630 and 16384, the
        // last column, and XFE gives 0.
        if (letter < 0 || letter >= 26 || (column = column * 26 + letter + 1) > lastColumn) return 0;
    }
    return column;
}

int rowNumber(std::string_view digits) {
    int row = 0;
    for (const char c : digits)
        if (c < '0' || c > '9' || (row = row * 10 + (c - '0')) > lastRow) return 0;
    return row;
}

bool fitsNumberCell(std::string_view text) {
    if (!isPlainNumber(text)) return false;
    // Leading zeros take up no precision: -0.00123 counts three digits, but 100.50 counts five.
    text.remove_prefix(std::min(text.find_first_not_of("-0."), text.size()));
    return std::ranges::count_if(text, [](char c) { return c != '.'; }) <= keptDigits;
}

void CellWriter::begin(CellAddress address, int style) {
    append(xml, "<", prefix, "c r=\"", address.name(), "\"");
    if (style != 0) append(xml, " s=\"", std::to_string(style), "\"");
}

void CellWriter::blank(CellAddress address, int style) {
    begin(address, style);
    xml += "/>";
}

void CellWriter::number(CellAddress address, int style, std::string_view digits) {
    begin(address, style);
    append(xml, "><", prefix, "v>", digits, "</", prefix, "v></", prefix, "c>");
}

void CellWriter::text(CellAddress address, int style, std::string_view text) {
    const std::string content = literal(escaped(text));
    // Without the attribute a reader may drop the spaces at either end.
    const bool padded = content.starts_with(' ') || content.ends_with(' ');
    begin(address, style);
    append(xml, " t=\"inlineStr\"><", prefix, "is><", prefix, padded ? "t xml:space=\"preserve\">" : "t>", content);
    append(xml, "</", prefix, "t></", prefix, "is></", prefix, "c>");
}

}  // namespace convenios::office
