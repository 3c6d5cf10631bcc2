// The columns of the spreadsheet export that no concept group feeds: two counts, a service and the hourly value.
#pragma once

#include <optional>
#include <unordered_map>

#include "reports/movement_groups.h"

namespace convenios {

class SpecialColumns {
public:
    /// "CNT", "NRO", "ESE" or "HSL" for the group code "%CNT" and so on; empty for an ordinary group.
    static std::string_view kindOf(std::string_view group);

    /// A trace shows each row's own count statements; without it one statement answers for the whole run.
    explicit SpecialColumns(bool tracing) : tracing_(tracing) {}

    /// For the row in MLC and its employee in EMP. Nothing leaves the column as it was. `column` counts from 1.
    std::optional<Real> valueOf(std::string_view kind, std::size_t column);

private:
    /// By the values of the classification columns; the months by the employee too.
    struct Counts {
        std::unordered_map<std::string, Real> employees, months;
    };

    std::optional<Real> ContarEmpleados(std::size_t column);
    std::optional<Real> BUSCARNROMES();
    const Counts& counts();

    bool tracing_;
    std::vector<std::string> columns_ = classificationColumns();
    std::optional<Counts> counts_;
};

}  // namespace convenios
