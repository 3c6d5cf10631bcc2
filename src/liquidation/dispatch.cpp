// WQRB:TIPOLIQ: prepares each calendar's dates and concepts and hands it to its policy or to a re-liquidation window.
#include <functional>

#include "liquidation/module_call.h"
#include "shell/calendar_queue.h"
#include "shell/progress_area.h"

namespace convenios {
namespace {

bool liquidatesAll() {
    return sameText(GLO.TIPPRC, "L");
}

/// Leaves the calendar in CPV and the convenio in CNV.
bool ValidarCalendario() {
    const bool calendar = CPV.lookup(GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD);
    if (!calendar) message("Calendario no Ubicado", "Revise", MessageIcon::Stop);
    const bool convenio = CNV.lookup(GLO.CONVENIO);
    if (!convenio) message("No existe el tipo de Convenio definido", "Revise", MessageIcon::Stop);
    return calendar && convenio;
}

void AgregarConcepto() {
    CPT.lookup(CPTV.CONCEPTO);
    GLO.TAB_C.addSorted<By<&TabcRow::TIPO>>({CPT.TIPO, CPTV.PRIORIDAD, CPTV.CPTCNV, CPTV.DESCRIPCION, CPTV.POL_FCT});
    ++GLO.N_CPT;
}

bool CargarConceptos() {
    const auto total = static_cast<double>(CPTV.records());
    GLO.FILTRADO = "Select * FROM CPTV  INNER JOIN CPT ON CPTV.CONCEPTO = CPT.CONCEPTO AND CPTV.CONVENIO = " +
                   FNSQLFMT(GLO.CONVENIO) + " ORDER BY CPTV.CONVENIO,CPT.TIPO,CPTV.PRIORIDAD,CPTV.CPTCNV";
    Rows rows = CPTV.query(GLO.FILTRADO);
    if (rows.failed()) stop(std::to_string(rows.status().code) + " " + rows.status().driverMessage);
    while (rows.next()) {
        AgregarConcepto();
        GLO.REGCPT = static_cast<Long>(divideOrZero(GLO.N_CPT * 100.0, total));
        display();
    }
    return !rows.failed();
}

bool CargarCalendario() {
    GLO.F_INICIAL = CPV.F_INI;
    GLO.F_FINAL = CPV.F_FIN;
    GLO.F_CIERRE = CPV.F_CIERRE;
    GLO.MES_CONTABLE = CPV.MES_CONTABLE;
    GLO.N_CPT = 0;
    return CargarConceptos();
}

void forgetConcepts() {
    GLO.TAB_C.free();
    GLO.REGCPT = GLO.TREG = 0;
}

/// False when the run must stop: a policy that got no concepts would liquidate the period to nothing.
bool LiquidarCalendario(const std::function<void()>& process) {
    forgetConcepts();
    GLO.E_D = GLO.E_H = GLO.DSCCPT = "";
    const bool loaded = CargarCalendario();
    // Loading the concepts moved the lower bar; what comes next, a re-liquidation window too, starts at nothing.
    GLO.REGCPT = GLO.TREG = 0;
    if (loaded) process();
    forgetConcepts();
    return loaded;
}

/// The bars that each call leaves at 0 end at the share of the queued calendars that their policy liquidated, and
/// the words say so when some were not.
void RecorrerCalendarios() {
    const std::size_t count = GLO.QCNV.size();
    std::size_t liquidated = 0;
    for (std::size_t position = 0; position < count && GLO.QCNV.get(position); ++position) {
        takePeriod(GLO.QCNV);
        bool ran = false;
        if (ValidarCalendario() && !LiquidarCalendario([&ran] { ran = LiquidarPeriodo(); })) return;
        if (ran) ++liquidated;
        moveBars(static_cast<double>(liquidated), static_cast<double>(count), ran ? 1 : 0, 1);
    }
    if (liquidated < count) {
        GLO.NMBEMP = "Calendarios liquidados: " + std::to_string(liquidated) + " de " + std::to_string(count);
        display();
    }
}

const Export exported("WQRB:TIPOLIQ", Export::Computation, [] { WQRB::TIPOLIQ(); });

}  // namespace

void WQRB::TIPOLIQ(std::string_view mode) {
    GLO.CPTDESDE = "";
    if (liquidatesAll()) return RecorrerCalendarios();
    takePeriod(GLO.QCNV);
    if (ValidarCalendario()) LiquidarCalendario(mode == "T" ? Zqrb::LiqPRO : Wqrb::LiqEMPV);
}

}  // namespace convenios
