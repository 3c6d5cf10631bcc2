// Wqrb:Mnu: picks a convenio and a period and opens the query of its liquidated movement.
#include "shell/period_menu.h"

namespace convenios {

void Wqrb::Mnu() {
    PeriodMenu({"Wqrb:Mnu", "Consultas de Liquidación para Convenios", "General", ZQ1RB::SLCCPV, Wqrb::SlcMLC}).run();
}

static const Export exported("Wqrb:Mnu", Export::Window, Wqrb::Mnu);

}  // namespace convenios
