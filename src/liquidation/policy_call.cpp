// OLIQUIDACNV: one call of the policy module of the convenio in CNV, for the current billing period.
#include "liquidation/module_call.h"
#include "shell/procedure_window.h"
#include "shell/run_log.h"

namespace convenios {
namespace {

bool loadSystemRow() {
    Rows rows = VSY.query("SELECT * FROM VSY");
    if (rows.failed()) stop(rows.status().describe());
    // An empty table is no failure: VSY is blanked, so that no earlier row lingers, and the call
    // goes on.
    if (!rows.next()) VSY.clear();
    return !rows.failed();
}

void clearWorkingStorage() {
    GLO.REGCPT = GLO.TREG = 0;
    GLO.TAB_D.free();
    GLO.TAB_N.free();
}

bool LlamarPolitica() {
    GLO.STRING = "";
    const Plugin policy(GLO.PATHDLL, CNV.POLITICA);
    if (!policy.exists()) {
        message("Politica de Liquidacion de Convenios ", " No ubicada " + policy.path(), MessageIcon::Stop);
        return false;
    }
    // Taken before the call, so that MostrarBitacora can tell this run's lines from earlier ones.
    // The log is shown whether or not the module succeeded.
    const auto logSize = startRunLog("Para la Politica " + clip(CNV.POLITICA));
    const bool called = callModule(policy);
    MostrarBitacora(logSize);
    return called;
}

const Export exported("OLIQUIDACNV", Export::Computation, OLIQUIDACNV);

}  // namespace

bool LiquidarPeriodo() {
    if (!loadSystemRow()) return false;
    clearWorkingStorage();
    const bool called = LlamarPolitica();
    // Cleared again even after a failed call, so that the module's queues do not outlive it.
    clearWorkingStorage();
    display();
    return called;
}

// Drops the result; a caller that needs it uses LiquidarPeriodo.
void OLIQUIDACNV() {
    LiquidarPeriodo();
}

}  // namespace convenios
