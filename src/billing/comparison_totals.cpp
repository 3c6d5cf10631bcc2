/*
 * Adds up the billed and the paid values of each employee into one map, with a column for each
 * side. The constructor loads the percentages and signs of both groups of concepts; each search
 * then reads its table, weighs every visible row by its own group and adds the result to the
 * employee's entry. The two searches are independent and may run in either order, but GLO must
 * already hold the groups and the conditions. A search run twice would count its side twice.
 */
#include "billing/comparison_totals.h"

#include "data/globals.h"
#include "shell/statements.h"
#include "suite/states.h"
#include "suite/support.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {

ComparisonTotals::ComparisonTotals(Trace trace) : trace_(std::move(trace)) {
    const std::string payroll = FNSQLFMT(GLO.AGRUP_CPT_D), billing = FNSQLFMT(GLO.AGRUP_CPT_H);
    // One queue serves both sides, so a row is always looked up by group and concept together.
    Rows rows = CAD.query("SELECT * FROM CAD WHERE CAD.AGRUPACION " +
                          (payroll == billing ? "= " + payroll : "IN (" + payroll + "," + billing + ")"));
    if (rows.failed()) ui::message("CAD " + rows.status().driverMessage);
    while (rows.next()) LQCAD.add(CAD);
}

// The WHERE text stands last because it may end in an ORDER BY.
void ComparisonTotals::BuscarEmpleadosMLC() {
    // A concept is left out when any convenio marks it, not only the one being compared.
    const std::string statement =
        " SELECT * FROM MLC  WHERE  MLC.CONCEPTO NOT IN (SELECT CONCEPTO FROM CVRV WHERE VARIABLE_ IN (" +
        FNSQLFMT("Qrb:NoImprimir") + ")) AND " + clip(GLO.WHERE_MLC);
    trace_(" *****************BUSCAR EMPLEADOS DEL MLC*******************");
    trace_(" FILTRADO MCN ", statement);
    read(MLC, statement, GLO.AGRUP_CPT_H, &Totals::VALORMLC);
}

void ComparisonTotals::BuscarEmpleadosMLQ() {
    const std::string statement = " SELECT * FROM MLQ  WHERE " + clip(GLO.WHERE_MLQ);
    trace_("");
    trace_(" *****************BUSCAR EMPLEADOS DEL MLQ*******************");
    trace_(" FILTRADO MLQ ", statement);
    read(MLQ, statement, GLO.AGRUP_CPT_D, &Totals::VALORMLQ);
}

// Sums while the employee stays the same and hands the total over when it changes. Rows A 100, A
// 50, B 30 with full weight give A 150 on reaching B, and B 30 after the loop.
template <class Record>
void ComparisonTotals::read(
    Table<Record>& table, const std::string& statement, const String<4>& group, Amount Totals::*side) {
    const std::string_view code = table.definition().name;
    String<20> employee;
    Amount total;
    bool any = false;
    for (Rows rows = queryOrStop(table, statement); rows.next(); ui::display()) {
        // Skipped before anything else, so a row the user may not see neither starts an employee
        // nor ends one.
        if (!maySee(table.EMPLEADO, table.CONCEPTO)) continue;
        // The first visible row only names the employee; there is no total to hand over yet.
        if (!std::exchange(any, true)) employee = table.EMPLEADO;
        trace_(" LOC:EMPL ", employee, " ", code, ":EMPLEADO ", table.EMPLEADO, " ", code, ":VALOR ", table.VALOR);
        if (employee != table.EMPLEADO)
            LLENAR_COLA(std::exchange(employee, table.EMPLEADO), side, std::exchange(total, {}));
        const String<4> concepto = table.CONCEPTO;
        const auto traceValue = [&](Real value) {
            trace_(" LOC:EMPL ", employee, " ", code, ":EMPLEADO ", table.EMPLEADO, " LOC:VALOR ", value,
                " LOC:CONCEPTO ", concepto, " LOC:AGRUPACION ", group, " LOC:VALORTOT ", total);
        };
        traceValue(table.VALOR);
        const Real weighted = AplicarAgrupacion(group, concepto, table.VALOR);
        total += weighted;
        traceValue(weighted);
    }
    trace_(" AL FINALIZAR MLC LOC:EMPL ", employee, " MLC:EMPLEADO ", MLC.EMPLEADO, " MLC:VALOR ", MLC.VALOR);
    // The last employee has no successor to trigger the handover. With no visible rows nothing is
    // added, not even an entry with an empty code.
    if (any) LLENAR_COLA(employee, side, total);
}

/// Unlike in the hours reports, a percentage of 0 counts as 0.
Real ComparisonTotals::AplicarAgrupacion(const String<4>& group, const String<4>& concepto, Real value) const {
    const CadRecord* const row = LQCAD.find<By<&CadRecord::AGRUPACION, &CadRecord::CONCEPTO>>(group, concepto);
    if (!row) return 0;
    // A value of 1000 at 50 percent counts as 500 with the sign + and as -500 with any other.
    const Real weighted = value * row->PORCENT / 100 * (isFlag(row->SIGNO, "+") ? 1 : -1);
    trace_(" LOC:AGRUPACION ", group, " LOC:CONCEPTO ", concepto, " LQCAD:SIGNO ", row->SIGNO, " LQCAD:PORCENT ",
        row->PORCENT, " LOC:VALOR ", weighted);
    return weighted;
}

// Adds instead of assigning, so an employee whose rows arrive in separate stretches still gets one
// full total.
void ComparisonTotals::LLENAR_COLA(const String<20>& employee, Amount Totals::*side, Amount amount) {
    const auto [entry, isNew] = QEMP.try_emplace(employee);
    Totals& totals = entry->second;
    totals.*side += amount;
    if (!trace_.on()) return;
    Totals added;
    added.*side = amount;
    const std::string given =
        Trace::text("COLA EMPLEADO ", employee, " VALOR MLQ ", added.VALORMLQ, " VALOR MLC ", added.VALORMLC);
    trace_(" LLENAR_", given);
    trace_(isNew ? " CREANDO " : " MODIFICANDO ", given, " QEMP:VALORMLQ ", totals.VALORMLQ, " QEMP:VALORMLC ",
        totals.VALORMLC);
}

}  // namespace convenios
