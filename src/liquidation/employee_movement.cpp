// Wqrb:LiqMLC: the period's movement of the employee in EMPV, with its totals; rows can be added, changed and deleted.
#include "shell/procedure_window.h"
#include "shell/totalled_movement.h"

namespace convenios {
namespace {

// Takes the employee from the record the caller left in EMPV and the convenio from GLO. movement_
// works in two steps: layout() asks it for the sheet with the list, then opened() starts the
// browse behind it, which the update buttons are tied to.
class EmployeeMovement : public ProcedureWindow {
public:
    EmployeeMovement()
        : ProcedureWindow(
              {"Wqrb:LiqMLC", "CPT MLQ MLC EMP CPTV PRO", {"?Insert", "?Change", "?Delete", "?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Consultar Movimiento Liquidado por Empleado Convenio", Row("Convenio :", Display(GLO.CONVENIO)),
            Row("Empleado :", Display(EMP.EMPLEADO), Display(GLO.NMBEMP), Display(ESTEMP).named("?LOC:ESTEMP")),
            movement_.sheet("Por  Concepto",
                {
                    {"Concepto de Nomina", MLC.CONCEPTO},
                    {"Descripcion", CPT.DESCRIPCION},
                    Column("Horas", movement_.HRSDVG, "@n10.2").under("Devengados"),
                    Column("Valor", movement_.VLRDVG, "@n-18").under("Devengados"),
                    Column("Valor", movement_.VLRDED, "@n-12").under("Deducciones"),
                    {"Concepto", MLC.CPTCNV},
                    {"Empleado", MLC.EMPLEADO},
                }),
            Buttons(Button("?Insert", "&Insertar", Icon::Add), Button("?Change", "&Cambiar", Icon::Edit),
                Button("?Delete", "&Borrar", Icon::Delete), HelpButton(), CloseButton()));
    }

    void opened() override {
        EMP.lookup(EMPV.EMPLEADO);
        GLO.NMBEMP = EMP.fullName();
        ESTEMP = EMP.stateText();
        // Rows are limited to the code in EMPV and ordered by CONCEPTO, then CNS. The callback
        // moves CPT to the concept of the row in MLC; without it the Descripcion column would not
        // follow the row.
        Browse& browse =
            movement_.open(*this, "EMPLEADO", EMPV.EMPLEADO, {"CONCEPTO", "CNS"}, [] { CPT.lookup(MLC.CONCEPTO); });
        // Needs the browse returned by open(), so it comes after it. Zqrb::frmMLC is the form
        // behind the Insert, Change and Delete buttons.
        offerUpdates(browse, Zqrb::frmMLC);
    }

    String<20> ESTEMP;
    // Also owns the hours and values bound to the earnings and deductions columns, so it must live
    // as long as the window.
    TotalledMovement movement_;
};

const Export exported("Wqrb:LiqMLC", Export::Window, Wqrb::LiqMLC);

}  // namespace

void Wqrb::LiqMLC() {
    EmployeeMovement().run();
}

}  // namespace convenios
