// OLIQUIDACNV: one call of the policy module of the convenio in CNV, for the current billing period.
#include "liquidation/module_call.h"
#include "shell/procedure_window.h"
#include "shell/run_log.h"

namespace convenios {
namespace {

bool loadSystemRow() {
    Rows rows = VSY.query("SELECT * FROM VSY");
    if (rows.failed()) stop(rows.status().describe());
    if (!rows.next()) VSY.clear();
    return !rows.failed();
}

void clearWorkingStorage() {
    GLO.REGCPT = GLO.TREG = 0;
    GLO.TAB_D.free();
    GLO.TAB_N.free();
}

void LlamarPolitica() {
    GLO.STRING = "";
    const Plugin policy(GLO.PATHDLL, CNV.POLITICA);
    if (!policy.exists())
        return message("Politica de Liquidacion de Convenios ", " No ubicada " + policy.path(), MessageIcon::Stop);
    const auto logSize = startRunLog("Para la Politica " + clip(CNV.POLITICA));
    callModule(policy);
    MostrarBitacora(logSize);
}

const Export exported("OLIQUIDACNV", Export::Computation, OLIQUIDACNV);

}  // namespace

void OLIQUIDACNV() {
    if (!loadSystemRow()) return;
    clearWorkingStorage();
    LlamarPolitica();
    clearWorkingStorage();
    display();
}

}  // namespace convenios
