/*
 * Reads a report's packed cells as values typed by their columns' pictures, and measures the text
 * they show. forEachRow builds the values of a row and hands them over, and widths makes one such
 * pass over the whole table. A value only points at its cell's text and its column's picture, so
 * both must outlive it.
 */
#include "office/export_table.h"

#include <algorithm>

#include "office/markup.h"

namespace convenios::office {
namespace {

constexpr std::size_t longestAmount = 30;

/// Straight from the digits, since a double would lose those past the fifteenth.
std::string showNumber(std::string_view number, const Picture& picture) {
    if (number.size() > longestAmount) return std::string(number);
    Units units = 0;
    for (const char c : number)
        if (c != '-' && c != '.') units = units * 10 + (c - '0');
    // For -12.50 the units are 1250 and the decimals 2; the sign returns at the end.
    const std::size_t point = number.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
    return picture.show(number.front() == '-' ? -units : units, decimals);
}

}  // namespace

ExportValue::ExportValue(std::string_view cell, const Picture& picture) : text(cell), picture(&picture) {
    static const Date lastDate = Date::of(9999, 12, 31);
    if (picture.kind() == Picture::Kind::Number && isPlainNumber(cell)) {
        kind = Kind::Number;
    } else if (picture.kind() == Picture::Kind::Date && isPlainNumber(cell) && toNumber(cell) <= lastDate.number) {
        date = {static_cast<Long>(std::max(toNumber(cell), 0.0))};
        kind = Kind::Date;
        // Without its text an empty date becomes Empty below, rather than a Date with nothing to
        // show.
        if (date.empty()) text = {};
    }
    if (text.empty()) kind = Kind::Empty;
}

std::string ExportValue::shown() const {
    if (kind == Kind::Number) return showNumber(text, *picture);
    Date day = date;
    return kind == Kind::Date ? picture->show(day) : std::string(text);
}

// The vector is filled anew for each row, so the receiver must not keep the span. A row with too
// few cells gives empty values for the columns beyond them.
void ExportTable::forEachRow(const std::function<void(std::span<const ExportValue>)>& take) const {
    std::vector<std::string_view> cells;
    std::vector<ExportValue> values;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows.read(row, cells);
        values.clear();
        for (const ExportColumn& column : columns)
            values.emplace_back(column.field < cells.size() ? cells[column.field] : "", column.picture);
        take(values);
    }
}

std::vector<std::size_t> ExportTable::widths(std::size_t most) const {
    std::vector<std::size_t> needed;
    // Even an empty heading counts as 1, so the limit must be at least 1, or clamp's bounds would
    // cross.
    for (const ExportColumn& column : columns)
        needed.push_back(std::clamp<std::size_t>(length(column.heading), 1, most));
    forEachRow([&](std::span<const ExportValue> values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            needed[i] = std::clamp(length(values[i].shown()), needed[i], most);
    });
    return needed;
}

}  // namespace convenios::office
