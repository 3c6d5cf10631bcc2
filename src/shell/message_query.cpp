// xWqrb:LiqMGL: every liquidation message, whatever its convenio or period.
#include "shell/procedure_window.h"
#include "ui/browse.h"

namespace convenios {
namespace {

// The list covers the whole of MGL, as the browse gets no filter. Each row's full name comes from
// EMP: the row preparation puts it in GLO.NMBEMP, the variable behind the second column.
class MessageQuery : public ProcedureWindow {
public:
    MessageQuery()
        : ProcedureWindow({"xWqrb:LiqMGL", "MGL EMP", {"?mgl:apellido", "?mgl:empleado", "?Close", "?Help"}}) {}

private:
    // With no message stored, `run` ends without a window and leaves Cancelled in GlobalResponse.
    bool prepare() override { return MGL.records() > 0; }

    Control layout() override {
        return Window("Consulta de Mensajes de Liquidación",
            Sheet(Tab("Por &Apellido",
                      Row("Apellidos :", Locator("?MGL:APELLIDO", "@s25").withTip("Apellidos del Empleado"))),
                Tab("Por &Empleado",
                    Row("Empleado :", Locator("?MGL:EMPLEADO", "@s12").withTip("Código del Empleado")))),
            List("?Browse:1",
                {{"Empleado", MGL.EMPLEADO, "@s12"}, {"Apellidos y Nombre", GLO.NMBEMP, "@s40"}, {"Mensaje", MGL.MSG}})
                .withTip("Consultando Mensajes de Liquidación"),
            Buttons(HelpButton(), CloseButton()));
    }

    void opened() override {
        // The browse is built here because it takes the window, whose controls exist only once it
        // is open. Each order is tied to the locator of its tab, and employees who share a surname
        // follow one another by code.
        browse_.emplace(*this, MGL,
            Browse::Definition{.orders = {{"A.APELLIDO, A.EMPLEADO", "APELLIDO", "?MGL:APELLIDO"},
                                   {"A.EMPLEADO", "EMPLEADO", "?MGL:EMPLEADO"}},
                .prepareRow = [] {
                    EMP.lookup(MGL.EMPLEADO);
                    GLO.NMBEMP = EMP.fullName();
                }});
    }

    std::optional<Browse> browse_;
};

const Export exported("xWqrb:LiqMGL", Export::Window, xWqrb::LiqMGL);

}  // namespace

void xWqrb::LiqMGL() {
    MessageQuery().run();
}

}  // namespace convenios
