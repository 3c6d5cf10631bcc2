#include "reports/concept_rules.h"

#include "data/globals.h"
#include "suite/states.h"
#include "suite/support.h"
#include "ui/messages.h"

namespace convenios {
namespace {

std::string selecting(const std::string& condition) {
    return "SELECT * FROM MLC,EMP  WHERE  " + condition + " AND " + clip(GLO.FILTRADO) + " ORDER BY " + clip(GLO.ORDEN);
}

Real share(Real amount, const CadRecord& groupRow) {
    return groupRow.PORCENT > 0 ? amount * groupRow.PORCENT / 100 : amount;
}

}  // namespace

std::string printableConcepts() {
    return "MLC.CONCEPTO NOT IN (SELECT CONCEPTO FROM CVRV WHERE CVRV.CONVENIO = MLC.CONVENIO AND CVRV.VARIABLE_ IN (" +
           FNSQLFMT("Qrb:NoImprimir") + "))";
}

std::string movementStatement(const std::string& concepts) {
    return selecting(concepts + " AND  MLC.EMPLEADO = EMP.EMPLEADO");
}

std::string columnarStatement() {
    return selecting("MLC.EMPLEADO = EMP.EMPLEADO AND  " + printableConcepts());
}

std::string wholeMovementStatement() {
    return selecting("MLC.EMPLEADO = EMP.EMPLEADO");
}

Rows countOrStop(FileManager& table, const std::string& statement, const std::string& label) {
    Rows rows = table.query(statement);
    if (rows.failed()) {
        ui::setClipboard(statement);
        ui::stop(join({rows.status().errorText(), label, rows.status().driverMessage, statement}, " "));
    }
    return rows;
}

void nameRow() {
    GLO.CPT_D = MLC.CONCEPTO;
    GLO.E_D = MLC.EMPLEADO;
    // The movement comes employee by employee, and the record tells whose row it holds.
    if (EMP.EMPLEADO != MLC.EMPLEADO || EMP.EMPLEADO.empty()) EMP.lookup(MLC.EMPLEADO);
    GLO.APENMB = EMP.fullName();
}

Weighted weigh(Weighted amounts, const CadRecord& groupRow) {
    return {weighSigned(amounts.value, groupRow), share(amounts.hours, groupRow)};
}

Real weighSigned(Real amount, const CadRecord& groupRow) {
    return share(isFlag(groupRow.SIGNO, "+") ? amount : -amount, groupRow);
}

std::optional<Weighted> weighByChosenGroup() {
    const Weighted amounts{MLC.VALOR, MLC.HORAS};
    if (GLO.IND_AGRUPA != 1) return amounts;
    if (!CAD.lookup(CString<5>(GLO.AGRUP_CPT_D), MLC.CONCEPTO)) return std::nullopt;
    return weigh(amounts, CAD);
}

bool NetSwitch::operator()() {
    const auto [entry, fresh] = known_.try_emplace(clip(MLC.CONVENIO) + '\t' + clip(MLC.CONCEPTO));
    if (fresh) entry->second = VARCPTVGEN(MLC.CONVENIO, MLC.CONCEPTO, "Qrb:ImprimeNeto") != "N";
    return entry->second;
}

Real hourlyValue(std::string_view factorCode) {
    return divideOrZero(HSL.SALARIO, TNM.FACTOR3 * TNM.FACTOR2) * TNM.FACTOR1 * O_FACTOR(factorCode) *
           O_FCTHSL(HSL.EMPLEADO, HSL.FACTOR2, HSL.FACTOR1);
}

RowAmounts RowAmounts::of(Weighted amounts, bool earning) {
    RowAmounts row{amounts.hours, earning ? amounts.value : 0, earning ? 0 : amounts.value, 0};
    row.NETO = row.DEVENGA - row.DEDUCE;
    return row;
}

}  // namespace convenios
