// Wqrb:LiqMLCcptv: the period's movement of the convenio concept that the caller left in CPTV, by third party.
#include "shell/movement_totals.h"
#include "shell/procedure_window.h"
#include "shell/statements.h"

namespace convenios {
namespace {

class ConceptQuery : public ProcedureWindow {
public:
    ConceptQuery() : ProcedureWindow({"Wqrb:LiqMLCcptv", "CPT MLQ EMP CPTV PRO", {"?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Consultar Movimiento Liquidado por Convenio",
            Row("Convenio :", Display(GLO.CONVENIO), "Concepto :", Display(CPTV.CPTCNV), Display(CPTV.DESCRIPCION),
                "De nómina :", Display(CPTV.CONCEPTO)),
            Sheet(Tab("Por &Tercero",
                List("?Browse:1",
                    {
                        {"Tercero", MLC.TERCERO},
                        {"Razón Social", PRO.RAZONSOCIAL, "@s60"},
                        Column("Horas", totals_.HRSDVG, "@n10.2").under("Devengados"),
                        Column("Valor", totals_.VLRDVG, "@n12.0").under("Devengados"),
                        Column("Valor", totals_.VLRDED, "@n12.0").under("Deducciones"),
                        {"Apellido y Nombres", GLO.NMBEMP, "@s40"},
                        {"Empleado", MLC.EMPLEADO},
                        {"Loc : Est Emp", employeeState_},
                        {"Concepto", MLC.CPTCNV},
                        {"Año", MLC.ANO},
                        {"Mes", MLC.MES},
                        {"Periodo", MLC.PERIODO},
                        {"Horas", MLC.HORAS, "@n9.2"},
                        {"Valor", MLC.VALOR, "@n13.2"},
                        {"Consecutivo", MLC.CNS},
                    })
                    .withTip("Consultando Liquidación del Periodo"),
                totals_.layout())),
            Buttons(HelpButton(), CloseButton()));
    }

    void opened() override {
        CPT.lookup(CPTV.CONCEPTO);
        browse_.emplace(*this, MLC,
            Browse::Definition{.filter = periodCondition() + " AND  CPTCNV = " + FNSQLFMT(CPTV.CPTCNV),
                .orders = {{"TERCERO"}},
                .prepareRow = [this] { prepareRow(); },
                .reloaded = [this](Browse& browse) { totals_.addUp(browse, *this); }});
    }

    void prepareRow() {
        PRO.lookup(MLC.TERCERO);
        EMP.lookup(MLC.EMPLEADO);
        GLO.NMBEMP = EMP.fullName();
        employeeState_ = isBlank(EMP.IND_RETIRO) ? "" : "Retirado";
        totals_.splitRow();
    }

    String<20> employeeState_;
    MovementTotals totals_;
    std::optional<Browse> browse_;
};

const Export exported("Wqrb:LiqMLCcptv", Export::Window, Wqrb::LiqMLCcptv);

}  // namespace

void Wqrb::LiqMLCcptv() {
    ConceptQuery().run();
}

}  // namespace convenios
