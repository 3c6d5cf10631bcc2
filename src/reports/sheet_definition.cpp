/*
 * Loads a spreadsheet definition from the database: its CRG lines in order, a column for each line
 * whose group is found in AGC, up to a limit, and the CAD concepts of those groups. CargarColumnas
 * appends to what is there, so a second call on the same object would load the lines twice.
 * columnTable works from the loaded columns and so comes after it.
 */
#include "reports/sheet_definition.h"

#include "data/globals.h"
#include "data/run_log_file.h"
#include "reports/special_columns.h"
#include "shell/statements.h"
#include "suite/support.h"
#include "ui/messages.h"

namespace convenios {
namespace {

constexpr std::size_t mostColumns = 200;

using ByConcept = By<&CadRecord::AGRUPACION, &CadRecord::CONCEPTO>;

}  // namespace

void SheetDefinition::CargarColumnas(bool tracing) {
    for (Rows rows = queryOrStopNaming(
             CRG, "SELECT * FROM CRG  WHERE  CRG.INFORME = " + FNSQLFMT(GLO.INFORME) + " ORDER BY CRG.RENGLON ");
         rows.next();)
        lines.push_back({SheetCell(CRG)});
    for (Line& line : lines) {
        if (!AGC.lookup(CString<5>(line.cell.definition().AGRCPT))) continue;
        // Lines past the limit stay in `lines` without a column, and SheetWriter::totalOf gives
        // them "0".
        if (columns.size() == mostColumns) return ui::message("Mayor de 200 Columnas", "Revise", ui::MessageIcon::Stop);
        addColumn(line, tracing);
        CargarAgrupacion(AGC.AGRUPACION);
    }
}

void SheetDefinition::addColumn(Line& line, bool tracing) {
    line.column = columns.size();
    Column& column = columns.emplace_back(Column{line.cell.definition(), SpecialColumns::kindOf(AGC.AGRUPACION)});
    // Only the column's copy loses its group; the definition in the line's cell keeps it.
    if (!column.TIPO.empty()) column.line.AGRCPT = "";
    if (tracing)
        RRU.add(" tipo[LOC:IX] " + padRight(column.TIPO, 15) + " AgrCpt[LOC:IX] " + padRight(AGC.AGRUPACION, 4) +
                " LOC:IX " + std::to_string(columns.size()));
}

// Two columns may share a group, and the search by group and concept keeps its concepts from
// entering `QLCAD` twice.
void SheetDefinition::CargarAgrupacion(const std::string& group) {
    for (Rows rows = queryOrStopNaming(
             CAD, "SELECT * FROM CAD  WHERE  CAD.AGRUPACION = " + FNSQLFMT(group) + " ORDER BY CAD.CONCEPTO ");
         rows.next();)
        if (!isBlank(CAD.CONCEPTO) && !QLCAD.find<ByConcept>(CAD.AGRUPACION, CAD.CONCEPTO)) QLCAD.add(CAD);
}

ColumnTable SheetDefinition::columnTable() const {
    std::vector<CrgRecord> loaded;
    for (const Column& column : columns) loaded.push_back(column.line);
    ColumnTable table(loaded.size(),
        [this](const auto& group, const auto& concepto) { return QLCAD.find<ByConcept>(group, concepto); });
    table.CargarColumnas(loaded);
    return table;
}

}  // namespace convenios
