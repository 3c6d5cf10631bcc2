// Wqrb:LiqMLCcptv: the period's movement of the convenio concept that the caller left in CPTV, by third party.
#include "shell/procedure_window.h"
#include "shell/totalled_movement.h"

namespace convenios {
namespace {

// CPTV must hold the wanted concept before the window runs, as both the heading and the selection
// of movement read it. TotalledMovement supplies the rows and totals, and prepareRow completes
// each row.
class ConceptQuery : public ProcedureWindow {
public:
    ConceptQuery() : ProcedureWindow({"Wqrb:LiqMLCcptv", "CPT MLQ EMP CPTV PRO", {"?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Consultar Movimiento Liquidado por Convenio",
            Row("Convenio :", Display(GLO.CONVENIO), "Concepto :", Display(CPTV.CPTCNV), Display(CPTV.DESCRIPCION),
                "De nómina :", Display(CPTV.CONCEPTO)),
            movement_.sheet("Por &Tercero",
                {
                    {"Tercero", MLC.TERCERO},
                    {"Razón Social", PRO.RAZONSOCIAL, "@s60"},
                    Column("Horas", movement_.HRSDVG, "@n10.2").under("Devengados"),
                    Column("Valor", movement_.VLRDVG, "@n12.0").under("Devengados"),
                    Column("Valor", movement_.VLRDED, "@n12.0").under("Deducciones"),
                    {"Apellido y Nombres", GLO.NMBEMP, "@s40"},
                    {"Empleado", MLC.EMPLEADO},
                    {"Loc : Est Emp", ESTEMP},
                    {"Concepto", MLC.CPTCNV},
                }),
            Buttons(HelpButton(), CloseButton()));
    }

    void opened() override {
        // Loads the payroll concept to which the convenio concept refers.
        CPT.lookup(CPTV.CONCEPTO);
        // The callback uses this window, which owns movement_ and so outlives it.
        movement_.open(*this, "CPTCNV", CPTV.CPTCNV, {"TERCERO"}, [this] { prepareRow(); });
    }

    // The movement row has only codes, so names and state are looked up here. EMP must be read
    // before fullName and stateText, which work from its buffer.
    void prepareRow() {
        PRO.lookup(MLC.TERCERO);
        EMP.lookup(MLC.EMPLEADO);
        GLO.NMBEMP = EMP.fullName();
        ESTEMP = EMP.stateText();
    }

    // A member, because the list column is bound to it in layout and shows what prepareRow last
    // stored.
    String<20> ESTEMP;
    TotalledMovement movement_;
};

const Export exported("Wqrb:LiqMLCcptv", Export::Window, Wqrb::LiqMLCcptv);

}  // namespace

void Wqrb::LiqMLCcptv() {
    ConceptQuery().run();
}

}  // namespace convenios
