#include "novelties/novelty.h"

#include "data/tables.h"
#include "runtime/picture.h"
#include "suite/support.h"
#include "ui/window_manager.h"

namespace convenios {

std::string clockConsecutive() {
    return format(today(), "@d12") + std::to_string(timeOfDay().number);
}

bool LeerManejoSuministros() {
    return toNumber(LEERVSV("MCH:MNJ_Convenio", "Manejo de Suministros por Convenio", "Numerica", "0")) == 1;
}

std::string noveltyHolderName() {
    if (NVNV.TP_TERCERO == "E") {
        EMP.lookup(NVNV.EMPLEADO);
        return EMP.fullName();
    }
    PRO.lookup(NVNV.EMPLEADO);
    return PRO.RAZONSOCIAL;
}

bool resolveCode(Variable code, bool typed, FileManager& table, std::string_view column, void (*list)()) {
    table.field(column).set(code);
    if (typed && (code.empty() || table.fetch())) return true;
    GlobalRequest = Request::Select;
    list();
    GlobalRequest = Request::None;
    if (GlobalResponse != Response::Completed) return !typed;
    code.set(table.field(column));
    return true;
}

}  // namespace convenios
