// The definition `GLO.INFORME` as the spreadsheet export takes it: its cells, its columns and their groups' concepts.
#pragma once

#include "reports/column_table.h"
#include "reports/sheet_cells.h"
#include "runtime/queue.h"

namespace convenios {

struct SheetDefinition {
    struct Line {
        SheetCell cell;
        /// Its place in `columns`, if its group exists.
        std::optional<std::size_t> column = {};
    };
    struct Column {
        /// Without its group when the column is a special one.
        CrgRecord line;
        /// See SpecialColumns::kindOf.
        std::string_view TIPO;
    };

    /// Every line whose group exists takes a column, whatever its cell shows, and so weighs the later ones.
    void CargarColumnas(bool tracing);
    /// It weighs by `QLCAD`, which must outlive it.
    ColumnTable columnTable() const;

    std::vector<Line> lines;
    std::vector<Column> columns;
    Queue<CadRecord> QLCAD;

private:
    void addColumn(Line& line, bool tracing);
    void CargarAgrupacion(const std::string& group);
};

}  // namespace convenios
