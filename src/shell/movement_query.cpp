// Wqrb:SlcMLC: the liquidated movement of one convenio and period, read-only.
#include "shell/procedure_window.h"
#include "shell/statements.h"
#include "ui/browse.h"

namespace convenios {
namespace {

// The convenio, year, month and period come from the globals that PeriodMenu edits; here they are
// only displayed. The list mixes columns of MLC with buffers and globals that `prepareRow` refills
// for each row.
class MovementQuery : public ProcedureWindow {
public:
    MovementQuery()
        : ProcedureWindow(
              {"Wqrb:SlcMLC", "CPT MLQ EMP CPTV PRO", {"?MLC:TERCERO", "?MLC:CNS", "?MLC:CPTCNV", "?Close", "?Help"}}) {
    }

private:
    Control layout() override {
        return Window("Consulta de Movimiento Liquidado",
            Row(Label("Convenio :").named("?STRING1"), Display(GLO.CONVENIO), Label("Período :").named("?STRING6"),
                Display(GLO.ANO), Display(GLO.MES), Display(GLO.PRD)),
            Sheet(
                Tab("Por Tercero", Row("Tercero :", Locator("?MLC:TERCERO", "@s12").withTip("Empleado"))).named("?Tab"),
                Tab("Por Consecutivo", Row("Consecutivo :", Locator("?MLC:CNS", "@s30").withTip("Consecutivo")))
                    .named("?Tab:2"),
                Tab("Por Concepto", Row(Label("Concepto :").named("?MLC:CONCEPTO:Prompt"),
                                        Locator("?MLC:CPTCNV", "@s4").withTip("Concepto")))
                    .named("?Tab:4")),
            List("?Browse:1",
                {
                    {"Tercero", MLC.TERCERO, "@s12"},
                    {"Razón Social", PRO.RAZONSOCIAL, "@s60"},
                    {"Concepto", MLC.CPTCNV},
                    {"Descripcion", CPTV.DESCRIPCION},
                    Column("Valor", MLC.VALOR, "@n13.2").under("Devengados"),
                    Column("Valor", GLO.VALOR, "@n11b").under("Devengados"),
                    Column("Valor", GLO.VALOR_DED, "@n11b").under("Deducciones"),
                    {"Fecha de Liquidación", MLC.F_LIQ},
                    {"Convenio", MLC.CONVENIO},
                    {"Consecutivo", MLC.CNS},
                })
                .withTip("Browsing Records"),
            Buttons(HelpButton(), CloseButton()));
    }

    void opened() override {
        // The filter is given the prefix "A." because the orders name the columns of MLC under
        // that same alias.
        browse_.emplace(*this, MLC,
            Browse::Definition{.filter = periodCondition("A."),
                .orders = {{"A.TERCERO", "TERCERO", "?MLC:TERCERO"}, {"A.CNS", "CNS", "?MLC:CNS"},
                    {"A.CPTCNV", "CPTCNV", "?MLC:CPTCNV"}},
                .prepareRow = prepareRow});
    }

    static void prepareRow() {
        // CPT must hold this row's concept before `isEarning` is asked, or the amount would be
        // split by the concept of an earlier row. One side gets the amount and the other zero: a
        // deduction of 50000 gives VALOR 0 and VALOR_DED 50000.
        CPT.lookup(MLC.CONCEPTO);
        GLO.VALOR = CPT.isEarning() ? MLC.VALOR : 0;
        GLO.VALOR_DED = CPT.isEarning() ? 0 : MLC.VALOR;
        // These two lookups serve only to fill the buffers that the name and description columns
        // read. The description depends on the convenio as well as on CONCEPTO, which is a
        // different column from the CPTCNV that the list shows.
        PRO.lookup(MLC.TERCERO);
        CPTV.lookup(MLC.CONVENIO, MLC.CONCEPTO);
    }

    std::optional<Browse> browse_;
};

const Export exported("Wqrb:SlcMLC", Export::Window, Wqrb::SlcMLC);

}  // namespace

void Wqrb::SlcMLC() {
    MovementQuery().run();
}

}  // namespace convenios
