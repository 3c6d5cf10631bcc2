#include "reports/movement_groups.h"

#include "data/globals.h"
#include "runtime/expression.h"
#include "shell/classification.h"
#include "suite/support.h"
#include "ui/window_manager.h"

namespace convenios {

std::vector<std::string> classificationColumns() {
    const std::string columns = replaceAll(classificationTerms().order(), ":", ".");
    return columns.empty() ? std::vector<std::string>() : split(columns, ',');
}

std::string ExpresionAgrupacion() {
    return replaceAll(join(classificationColumns(), "&"), ".", ":");
}

void MovementGroups::RecorrerExportacion(Rows& rows, const std::string& expression, ColumnTable& columns) {
    const Expression keyOfRow(expression);
    // The joined text is what is shown; the values compare one by one, for "1" and "23" join as "12" and "3" do.
    std::vector<Expression> values;
    if (!expression.empty())
        for (const std::string& value : split(expression, '&')) values.emplace_back(value);
    std::string groupValues;
    bool open = false, broken = true;
    EMP.clear();
    while (rows.next()) {
        ui::display();
        if (EMP.EMPLEADO != MLC.EMPLEADO) EMP.lookup(MLC.EMPLEADO);
        std::string rowValues;
        for (const Expression& value : values) rowValues += value.text() + '\n';
        broken |= rowValues != groupValues;
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) continue;
        groupValues = std::move(rowValues);
        rowKey = keyOfRow.text();
        rowRead();
        if (std::exchange(broken, false)) {
            if (std::exchange(open, true)) endGroup(false);
            IniciarGrupo(columns.size());
        }
        AcumularMovimiento(columns);
    }
    if (open) endGroup(true);
}

void MovementGroups::IniciarGrupo(std::size_t columns) {
    groupKey = rowKey;
    firstRow_ = MLC;
    firstEmployee_ = EMP;
    totals.assign(columns, {});
    groupStarted();
}

void MovementGroups::AcumularMovimiento(ColumnTable& columns) {
    GLO.CPT_D = MLC.CONCEPTO;
    if (columns.weighRow())
        for (std::size_t column = 0; column < totals.size(); ++column) totals[column] += columns[column].VLRAGR;
    rowAdded();
}

void MovementGroups::endGroup(bool last) {
    const auto exchangeRows = [this] {
        std::swap(MLC.record(), firstRow_);
        std::swap(EMP.record(), firstEmployee_);
    };
    exchangeRows();
    groupEnded(last);
    exchangeRows();
}

}  // namespace convenios
