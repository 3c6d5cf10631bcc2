// Wqrb:LiqMLC: the period's movement of the employee in EMPV, with its totals; rows can be added, changed and deleted.
#include "shell/movement_totals.h"
#include "shell/procedure_window.h"
#include "shell/statements.h"

namespace convenios {
namespace {

class EmployeeMovement : public ProcedureWindow {
public:
    EmployeeMovement()
        : ProcedureWindow(
              {"Wqrb:LiqMLC", "CPT MLQ MLC EMP CPTV PRO", {"?Insert", "?Change", "?Delete", "?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Consultar Movimiento Liquidado por Empleado Convenio", Row("Convenio :", Display(GLO.CONVENIO)),
            Row("Empleado :", Display(EMP.EMPLEADO), Display(GLO.NMBEMP), Display(ESTEMP).named("?LOC:ESTEMP")),
            Sheet(Tab("Por  Concepto",
                List("?Browse:1",
                    {
                        {"Concepto de Nomina", MLC.CONCEPTO},
                        {"Descripcion", CPT.DESCRIPCION},
                        Column("Horas", totals_.HRSDVG, "@n10.2").under("Devengados"),
                        Column("Valor", totals_.VLRDVG, "@n-18").under("Devengados"),
                        Column("Valor", totals_.VLRDED, "@n-12").under("Deducciones"),
                        {"Concepto", MLC.CPTCNV},
                        {"Empleado", MLC.EMPLEADO},
                        {"Año", MLC.ANO},
                        {"Mes", MLC.MES},
                        {"Periodo", MLC.PERIODO},
                        {"Horas", MLC.HORAS, "@n9.2"},
                        {"Valor", MLC.VALOR, "@n13.2"},
                        {"Consecutivo", MLC.CNS},
                    })
                    .withTip("Consultando Liquidación del Periodo"),
                totals_.layout())),
            Buttons(Button("?Insert", "&Insertar", Icon::Add), Button("?Change", "&Cambiar", Icon::Edit),
                Button("?Delete", "&Borrar", Icon::Delete), HelpButton(), CloseButton()));
    }

    void opened() override {
        EMP.lookup(EMPV.EMPLEADO);
        GLO.NMBEMP = EMP.fullName();
        ESTEMP = isBlank(EMP.IND_RETIRO) ? "" : "Retirado";
        browse_.emplace(*this, MLC,
            Browse::Definition{.filter = periodCondition() + " AND  EMPLEADO = " + FNSQLFMT(EMPV.EMPLEADO),
                .orders = {{"CONCEPTO", "CNS"}},
                .prepareRow = [this] { prepareRow(); },
                .reloaded = [this](Browse& browse) { totals_.addUp(browse, *this); }});
        hideForbiddenUpdates();
        browse_->allowUpdates([this](Request request) { return start(Zqrb::frmMLC, request); });
    }

    void prepareRow() {
        CPT.lookup(MLC.CONCEPTO);
        totals_.splitRow();
    }

    String<20> ESTEMP;
    MovementTotals totals_;
    std::optional<Browse> browse_;
};

const Export exported("Wqrb:LiqMLC", Export::Window, Wqrb::LiqMLC);

}  // namespace

void Wqrb::LiqMLC() {
    EmployeeMovement().run();
}

}  // namespace convenios
