#include "reports/range_window.h"

namespace convenios {
namespace {

Control periodEntries(PeriodGroup& period, const std::string& suffix, const char* button) {
    return Row(Entry(period.ANO).named("?LOC:ANO" + suffix), Entry(period.MES).named("?LOC:MES" + suffix),
        Entry(period.PERIODO).named("?LOC:PRD" + suffix), LookupButton(button));
}

}  // namespace

Control RangeWindow::conveniosRow() {
    return Row(
        "Convenio :", Stack(Row("Desde", Entry(GLO.CONVENIO), LookupButton("?CallLookNmn")),
                          Row("Hasta", Entry(lastConvenio).named("?LOC:CONVENIOH"), LookupButton("?CallLookup:2"))));
}

Control RangeWindow::periodsRow() {
    return Row("Periodo :", periodEntries(typedPeriods.first, "", "?CallLookup:3"), "a",
        periodEntries(typedPeriods.last, "_H", "?CallLookup:4"));
}

Control RangeWindow::groupRow() {
    return Row("Agrupación :", Entry(GLO.AGRUP_CPT_D, "@s4"), LookupButton("?CallLookAgr"));
}

void RangeWindow::opened() {
    GLO.QCL.free();
    GLO.CONVENIO = "";
    GLO.IND_AGRUPA = 0;
    lookup({"?GLO:AGRUP_CPT_D", "?CallLookAgr", AGC, "AGRUPACION", KE7::BRWAGC});
    lookup({"?GLO:CONVENIO", "?CallLookNmn", CNV, "CONVENIO", ZQ1RB::BRWCNV, {},
        [this] { lastConvenio = std::max(lastConvenio, GLO.CONVENIO); }});
    lookup({"?LOC:CONVENIOH", "?CallLookup:2", CNV, "CONVENIO", ZQ1RB::BRWCNV});
    lookUpPeriod("?LOC:ANO", "?CallLookup:3", typedPeriods.first);
    lookUpPeriod("?LOC:ANO_H", "?CallLookup:4", typedPeriods.last);
}

void RangeWindow::lookUpPeriod(const char* entry, const char* button, PeriodGroup& period) {
    const Handler prime = [&period] {
        CPV.record() = {.CONVENIO = GLO.CONVENIO, .MES = period.MES, .PERIODO = period.PERIODO};
    };
    lookup({entry, button, CPV, "ANO", ZQ1RB::SLCCPV, prime, [this, &period] {
                if (!period.ANO.empty()) period = {period.ANO, CPV.MES, CPV.PERIODO};
                if (&period == &typedPeriods.first && joined(typedPeriods.last) < joined(period))
                    typedPeriods.last = period;
            }});
}

void RangeWindow::MostrarAgrupacion() {
    show({"?GLO:AGRUP_CPT_D", "?CallLookAgr"}, GLO.IND_AGRUPA != 0);
}

bool RangeWindow::conveniosAndGroupGiven() const {
    return !isBlank(GLO.CONVENIO) && !isBlank(lastConvenio) && (GLO.IND_AGRUPA == 0 || !isBlank(GLO.AGRUP_CPT_D));
}

void RangeWindow::refuseIncomplete() {
    refuse("?GLO:CONVENIO", "Debe Indicar Campos de Pantalla ", "Revise", MessageIcon::Exclamation);
}

}  // namespace convenios
