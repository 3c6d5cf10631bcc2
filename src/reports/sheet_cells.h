// What a column line of the spreadsheet export writes into its cell.
#pragma once

#include <functional>

#include "data/setting_records.h"

namespace convenios {

class SheetCell {
public:
    explicit SheetCell(CrgRecord definition);

    const CrgRecord& definition() const { return definition_; }
    /// "AB000007". Throws when the line gives anything but column letters.
    std::string nameAt(Real row) const;
    /// Calls `write` with the text for the row in MLC and EMP: once, or once for each function that the rule names,
    /// or not at all for an unknown kind. `total` is that of the line's own column. The flag tells a date's day
    /// number.
    void fill(const std::string& total, const std::function<void(const std::string&, bool)>& write) const;

private:
    CrgRecord definition_;
    std::string kind_;
    std::vector<std::string (*)(std::string_view rule)> functions_;
};

}  // namespace convenios
