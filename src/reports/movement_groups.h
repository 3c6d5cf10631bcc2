// What the two exports share: the movement taken in groups of consecutive rows, each with its columns' totals.
#pragma once

#include "reports/column_table.h"

namespace convenios {

/// The columns of the chosen classifications, one by one: "MLC.TIPO_NOM", "MLC.CLASE_NOM".
std::vector<std::string> classificationColumns();
/// The expression that joins those columns' values: "MLC:TIPO_NOM&MLC:CLASE_NOM". Empty when none is chosen.
std::string ExpresionAgrupacion();

/// A row that the user may not see still ends the group before it, but no step hears of it: a group begins at its
/// first visible row, and one without any does not exist.
class MovementGroups {
protected:
    ~MovementGroups() = default;

    /// Reads the rows into MLC, and their employees into EMP. Rows for which the expression is equal form a group.
    void RecorrerExportacion(Rows& rows, const std::string& expression, ColumnTable& columns);

    /// A row was read, and has `rowKey`; the group before it is still open.
    virtual void rowRead() {}
    /// The row in MLC begins a group.
    virtual void groupStarted() {}
    /// The row in MLC was added to `totals`.
    virtual void rowAdded() {}
    /// MLC and EMP hold the group's first row and its employee, and may be used freely.
    virtual void groupEnded(bool last) = 0;

    String<255> groupKey, rowKey;
    /// The open group's, column by column.
    std::vector<Decimal<2>> totals;

private:
    void IniciarGrupo(std::size_t columns);
    void AcumularMovimiento(ColumnTable& columns);
    void endGroup(bool last);

    MlcRecord firstRow_;
    EmpRecord firstEmployee_;
};

}  // namespace convenios
