// Wqrb:LiqMGLE: the liquidation messages of the employee in EMP. Without any, no window opens.
#include "shell/procedure_window.h"
#include "ui/browse.h"

namespace convenios {
namespace {

// A read-only list for the employee whose record the caller has left in EMP; nothing here looks
// that employee up. prepare() searches MGL by the code and its result decides whether the window
// opens, so layout() and opened() only serve an employee with messages.
class EmployeeMessages : public ProcedureWindow {
public:
    EmployeeMessages() : ProcedureWindow({"Wqrb:LiqMGLE", "EMP MGL", {"?Close", "?Help"}}) {}

private:
    bool prepare() override { return MGL.lookup(EMP.EMPLEADO); }

    Control layout() override {
        return Window("Consulta de Mensajes de Liquidación por Empleado",
            Sheet(Tab("Por Empleado",
                Row("Empleado :", Display(EMP.EMPLEADO, "@s12"), Display(EMP.APELLIDO, "@s25"),
                    Display(EMP.NOMBRE, "@s25")),
                List("?Browse:1", {{"Mensaje", MGL.MSG}}).withTip("Consultando Mensajes de Liquidación"))),
            Buttons(HelpButton(), CloseButton()));
    }

    void opened() override {
        // The filter text is built once from the code in EMP, so moving EMP later does not change
        // which messages are listed.
        browse_.emplace(*this, MGL,
            Browse::Definition{
                .filter = "A.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO), .orders = {{"A.APELLIDO", "EMPLEADO"}}});
    }

    // Empty until opened(), because the browse is built on the window itself.
    std::optional<Browse> browse_;
};

const Export exported("Wqrb:LiqMGLE", Export::Window, Wqrb::LiqMGLE);

}  // namespace

void Wqrb::LiqMGLE() {
    EmployeeMessages().run();
}

}  // namespace convenios
