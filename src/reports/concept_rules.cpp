#include "reports/concept_rules.h"

#include "data/globals.h"
#include "suite/support.h"

namespace convenios {

std::string printableConcepts() {
    return "MLC.CONCEPTO NOT IN (SELECT CONCEPTO FROM CVRV WHERE CVRV.CONVENIO = MLC.CONVENIO AND CVRV.VARIABLE_ IN (" +
           FNSQLFMT("Qrb:NoImprimir") + "))";
}

std::string movementStatement() {
    return "SELECT * FROM MLC,EMP  WHERE  " + printableConcepts() + " AND  MLC.EMPLEADO = EMP.EMPLEADO AND " +
           clip(GLO.FILTRADO) + " ORDER BY " + clip(GLO.ORDEN);
}

Weighted weigh(Weighted amounts, const CadRecord& groupRow) {
    if (groupRow.SIGNO != "+") amounts.value = -amounts.value;
    if (groupRow.PORCENT <= 0) return amounts;
    return {groupRow.PORCENT / 100 * amounts.value, groupRow.PORCENT / 100 * amounts.hours};
}

std::optional<Weighted> weighByChosenGroup() {
    const Weighted amounts{MLC.VALOR, MLC.HORAS};
    if (GLO.IND_AGRUPA != 1) return amounts;
    if (!CAD.lookup(CString<5>(GLO.AGRUP_CPT_D), MLC.CONCEPTO)) return std::nullopt;
    return weigh(amounts, CAD);
}

bool printsNet() {
    return VARCPTVGEN(MLC.CONVENIO, MLC.CONCEPTO, "Qrb:ImprimeNeto") != "N";
}

RowAmounts RowAmounts::of(Weighted amounts, bool earning) {
    RowAmounts row{amounts.hours, earning ? amounts.value : 0, earning ? 0 : amounts.value, 0};
    row.NETO = row.DEVENGA - row.DEDUCE;
    return row;
}

}  // namespace convenios
