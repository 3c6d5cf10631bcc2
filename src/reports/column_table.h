// V_COL: the columns of a columnar definition, and how a row of movement is added to them.
#pragma once

#include <functional>
#include <unordered_map>

#include "data/tables.h"

namespace convenios {

/// The lines of the definition `GLO.INFORME`, in their order. A rejected statement stops, and gives none.
std::vector<CrgRecord> readColumnLines();
/// The same, read by the table's key and with the code in any letter case.
std::vector<CrgRecord> readColumnLinesByKey();

class ColumnTable {
public:
    struct Column {
        String<15> PRMCOL, SGDCOL;
        String<4> AGRCPT;
        /// What the last weighed row gave the column.
        Decimal<2> VLRAGR;
        bool sumsHours = false;
    };

    /// A group's row for a concept; null when the group lacks it.
    using FindGroupRow = std::function<const CadRecord*(const std::string& group, const std::string& concepto)>;

    /// The columns that no line fills stay blank. Their addresses do not change.
    explicit ColumnTable(std::size_t capacity, FindGroupRow findGroupRow = fetchGroupRow)
        : columns_(capacity), findGroupRow_(std::move(findGroupRow)) {}

    /// Takes as many lines as there is room for.
    void CargarColumnas(const std::vector<CrgRecord>& lines);

    /// Sets every column's VLRAGR from the row in MLC. The weighting accumulates: each column sees the row as already
    /// weighed by the earlier ones whose group holds its concept. False when no column took anything but 0.
    bool weighRow();

    std::size_t size() const { return columns_.size(); }
    Column& operator[](std::size_t index) { return columns_[index]; }
    auto begin() { return columns_.begin(); }
    auto end() { return columns_.end(); }

private:
    struct Share {
        std::size_t column;
        CadRecord groupRow;
    };

    static const CadRecord* fetchGroupRow(const std::string& group, const std::string& concepto) {
        return CAD.lookup(group, concepto) ? &CAD.record() : nullptr;
    }
    /// The columns whose group holds the concept, read once for each concept.
    const std::vector<Share>& sharesOf(const std::string& concepto);

    std::vector<Column> columns_;
    FindGroupRow findGroupRow_;
    std::string lastGroup_;
    std::unordered_map<std::string, std::vector<Share>> shares_;
};

}  // namespace convenios
