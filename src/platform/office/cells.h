// The cells of a spreadsheet: their names and their markup.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace convenios::office {

constexpr int lastRow = 1'048'576, lastColumn = 16'384;

/// Both count from 1.
struct CellAddress {
    int row = 0, column = 0;

    /// "C12" or "c000012"; nothing for a cell that no sheet has.
    static std::optional<CellAddress> parse(std::string_view name);
    std::string name() const;

    auto operator<=>(const CellAddress&) const = default;
};

std::string columnName(int column);
/// 0 for what is no column, or no row.
int columnNumber(std::string_view letters);
int rowNumber(std::string_view digits);

/// A plain number within the 15 digits that a spreadsheet keeps.
bool fitsNumberCell(std::string_view text);

/// Appends cells to a sheet's markup.
struct CellWriter {
    void blank(CellAddress address, int style);
    void number(CellAddress address, int style, std::string_view digits);
    void text(CellAddress address, int style, std::string_view text);

    /// The namespace prefix of the sheet's elements, with its colon; mostly none.
    std::string prefix;
    std::string xml;

private:
    void begin(CellAddress address, int style);
};

}  // namespace convenios::office
