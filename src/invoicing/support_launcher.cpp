// Wqrb:WinSoporte: the options window of the billing support report.
#include "reports/range_window.h"

namespace convenios {
namespace {

PeriodGroup inCapitals(const PeriodGroup& period) {
    return {upper(period.ANO), upper(period.MES), upper(period.PERIODO)};
}

class SupportLauncher : public RangeWindow {
public:
    SupportLauncher()
        : RangeWindow({"Wqrb:WinSoporte", "AGC CNV CPV",
              {"?glo:agrup_cpt_d", "?CallLookAgr", "?GLO:CONVENIO", "?CallLookNmn", "?loc:convenioh", "?CallLookup:2",
                  "?CallLookup:4", "?LOC:ANO", "?LOC:MES", "?LOC:PRD", "?CallLookup:3", "?LOC:ANO_h", "?LOC:MES_h",
                  "?LOC:PRD_h", "?Button6", "?Close"}}) {}

private:
    Control layout() override {
        return Window("Soporte Facturación", Group("Selección", conveniosRow(), periodsRow()),
            Group("Opciones", Check(GLO.IND_AGRUPA, "Con Agrupacion de Conceptos"), groupRow(),
                Check(GLO.SALTO, "Salto de Pagina por Rompimiento ?"), Check(GLO.IMPIVA, "Imprimir Iva ?")),
            Buttons(DefaultButton("?Button6", "Clasificacion", Icon::Run), CloseButton()));
    }

    void opened() override {
        RangeWindow::opened();
        GLO.IMPIVA = 1;
        MostrarAgrupacion();
        on("?GLO:IND_AGRUPA", [this] { MostrarAgrupacion(); });
        on("?Button6", [this] { ValidarCampos(); });
    }

    void ValidarCampos() {
        if (!conveniosAndGroupGiven() || !periodsGiven()) return refuseIncomplete();
        GenerarSoporte();
    }

    /// The condition is all in capitals but for the convenio codes, which would then name other convenios.
    void GenerarSoporte() const {
        if (!chooseClassification()) return;
        const ReportSelection selection{.firstConvenio = GLO.CONVENIO,
            .lastConvenio = lastConvenio,
            .periods = {inCapitals(typedPeriods.first), inCapitals(typedPeriods.last)},
            .byPeriod = true,
            .byEmployee = false};
        GLO.FILTRADO = ArmarFiltro(selection, classificationTerms({.column = upper, .upperCaseBounds = true}));
        GLO.ORDEN = ArmarOrden(selection, classificationTerms());
        Zqrb::RptSoporte();
    }
};

const Export exported("Wqrb:WinSoporte", Export::Window, Wqrb::WinSoporte);

}  // namespace

void Wqrb::WinSoporte() {
    SupportLauncher().run();
}

}  // namespace convenios
