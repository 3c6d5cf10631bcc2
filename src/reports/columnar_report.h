// What the two printed columnar reports share: their columns, the row's weighing and the ten columns on paper.
#pragma once

#include "reports/column_table.h"
#include "reports/hours_report.h"

namespace convenios {

class ColumnarReport : public HoursReport {
protected:
    static constexpr std::size_t printedColumns = 10;
    /// The left edge of each printed column, and the right edge of the last.
    using Edges = std::array<int, printedColumns + 1>;

    ColumnarReport(std::string name, std::string geometry, std::size_t capacity, const Edges& edges)
        : HoursReport(std::move(name), std::move(geometry)), columns(capacity), edges_(edges) {}

    /// False, after a message, when there are no lines; `tooMany` is shown when some are left out.
    bool loadColumns(const std::vector<CrgRecord>& lines, const char* tooMany);
    /// Weighs the row in MLC and, if any column takes it, feeds the totals with it.
    bool printRow();

    Band titles();
    Line sums();
    Band grandTotal();
    /// Adds a line of the texts followed by every column's value, as whole numbers.
    void writeColumns(std::vector<FileField> before, std::vector<FileField> after = {});

    ColumnTable columns;

private:
    int widthOf(std::size_t column) const { return edges_[column + 1] - edges_[column] - 40; }

    Edges edges_;
};

}  // namespace convenios
