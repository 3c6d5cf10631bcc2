/*
 * Writes one spreadsheet row for each break group of the movements. ExportarExcel runs the
 * statement, fixes the break expression and passes both to RecorrerExportacion with the column
 * table. For a group, groupStarted clears the special values, rowAdded works them out for its
 * employees, and groupEnded writes the cells and moves `sheetRow_` on.
 */
#include "reports/sheet_writer.h"

#include "data/globals.h"
#include "data/run_log_file.h"
#include "reports/concept_rules.h"
#include "shell/statements.h"

namespace convenios {

bool SheetWriter::ExportarExcel() {
    const ReadCache masterRows;
    // With FILA_INICIAL at 5 the first group goes to row 5 and the second to row 6.
    sheetRow_ = toNumber(LGJ.FILA_INICIAL);
    const std::string statement = wholeMovementStatement();
    if (trace_.cells) RRU.add(" filtrado " + statement);
    Rows rows = queryOrStop(MLC, statement);
    if (rows.failed()) return false;
    if (trace_.cells) {
        RRU.add("Exportacion a excel de " + clip(GLO.INFORME) + " titulo " + clip(LGJ.TITULO));
        RRU.add(" Loc:SelecT ");
    }
    ArmarRompimiento();
    ColumnTable V_COL = definition_.columnTable();
    RecorrerExportacion(rows, breakExpression_, V_COL);
    return true;
}

void SheetWriter::ArmarRompimiento() {
    breakExpression_ = ExpresionAgrupacion();
    // Without a chosen grouping the break falls on the employee.
    if (breakExpression_.empty()) breakExpression_ = "MLC:EMPLEADO";
    if (trace_.rows) RRU.add(" Campos de Rompimientos loc:rpmto " + breakExpression_);
}

void SheetWriter::rowRead() {
    if (trace_.rows) RRU.add(" ROMPMTO0 el next- " + rowKey + " -loc:rpmto " + breakExpression_);
}

void SheetWriter::groupStarted() {
    // The exchange stands before the trace test so that the flag is cleared even with tracing off.
    if (std::exchange(firstGroup_, false) && trace_.cells)
        RRU.add(" ROMPMTO1 el primero- " + groupKey + " -loc:rpmto " + breakExpression_);
    specialValues_.assign(definition_.columns.size(), 0);
    // Forgetting the employee makes a new group work out its values even when it opens with the
    // one who closed the last.
    valuedEmployee_.reset();
}

void SheetWriter::rowAdded() {
    GLO.E_D = MLC.EMPLEADO;
    // Within a group the special values depend on the employee alone, but a trace shows them for every row.
    if (valuedEmployee_ == MLC.EMPLEADO && !trace_.cells) return;
    valuedEmployee_ = MLC.EMPLEADO;
    // Columns are numbered from 1 for valueOf, and a kind that yields no value for this row keeps
    // the one it had.
    for (std::size_t column = 0; column < specialValues_.size(); ++column)
        if (const std::string_view kind = definition_.columns[column].TIPO; !kind.empty())
            specialValues_[column] = specials_.valueOf(kind, column + 1).value_or(specialValues_[column]);
}

void SheetWriter::groupEnded(bool last) {
    if (trace_.cells)
        RRU.add(" Imprime empleado " + MLC.EMPLEADO + " ROMPMTO1- " + groupKey + " Rompmto0- " + rowKey +
                " -loc:rpmto " + breakExpression_ + " Done# " + std::to_string(last));
    // EMP takes the movement's CCOSTO before the cells are filled, since a "CAMPO" line may name
    // that field.
    EMP.CCOSTO = MLC.CCOSTO;
    EscribirRenglon();
    ++sheetRow_;
    if (trace_.cells) RRU.add(" Despues del Rompimiento ROMPMTO1-" + rowKey + "-loc:rpmto " + breakExpression_);
}

void SheetWriter::EscribirRenglon() {
    for (const SheetDefinition::Line& line : definition_.lines)
        line.cell.fill(
            totalOf(line), [&](const std::string& value, bool date) { EscribirCelda(line.cell, value, date); });
}

void SheetWriter::EscribirCelda(const SheetCell& cell, const String<255>& value, bool date) {
    const std::string name = cell.nameAt(sheetRow_);
    if (trace_.cells)
        RRU.add(" VA PARA LA CELDA " + name + " EMPLEADO " + clip(GLO.E_D) + " EL DATO " + value + " CRG.RENGLON " +
                clip(cell.definition().RENGLON) + " clip(Rompmto1) " + groupKey + " EMP:CCOSTO " + EMP.CCOSTO +
                " MLC:CCOSTO " + MLC.CCOSTO);
    // ASIGNAR is given no cell name, so the selection has to come first.
    excel_.SELECCIONAR(name);
    if (date)
        excel_.ASIGNAR(Date{static_cast<Long>(toNumber(value))});
    else
        excel_.ASIGNAR(value);
}

std::string SheetWriter::totalOf(const SheetDefinition::Line& line) const {
    // A line without a column still needs a text here, because fill is handed a total whatever its
    // kind.
    if (!line.column) return "0";
    const bool ordinary = definition_.columns[*line.column].TIPO.empty();
    return ordinary ? plainNumber(totals[*line.column]) : plainNumber(specialValues_[*line.column]);
}

}  // namespace convenios
