// Zqrb:WndNVNV: picks a convenio and an open period and opens its novelties.
#include "shell/period_menu.h"

namespace convenios {

void Zqrb::WndNVNV() {
    PeriodMenu({"Zqrb:WndNVNV", "Grabacion de Novedades", "Grabacion", ZQ1RB::SLCCPVA, Zqrb::BrwNVNV,
                   {"Tipo de Nómina", "Año", "Mes de Proceso", "Periodo de Proceso"}})
        .run();
}

static const Export exported("Zqrb:WndNVNV", Export::Window, Zqrb::WndNVNV);

}  // namespace convenios
