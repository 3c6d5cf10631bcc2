// Zqrb:WinFacImp: prints the invoices of one period of one convenio, in the convenio's format or another.
#include "invoicing/format_call.h"
#include "shell/classification.h"
#include "shell/procedure_window.h"

namespace convenios {
namespace {

/// The convenio is not part of the condition: the module finds it in `GLO.STRING`.
void ArmarFiltroFactura() {
    const ClassificationTerms terms = classificationTerms();
    GLO.FILTRADO = "MLC.ANO " + ODRIVERPEGAR() + " MLC.MES " + ODRIVERPEGAR() +
                   " MLC.PERIODO =  " + FNSQLFMT(GLO.ANO + GLO.MES + GLO.PRD) + terms.moreConditions();
    GLO.ORDEN = "MLC.ANO,MLC.MES,MLC.PERIODO" + terms.moreOrder();
}

void PedirClasificacion() {
    // What the previous print left would keep invoices out of this one.
    GLO.FILTRADO = GLO.ORDEN = "";
    if (GLO.IMPCLA != 0 && chooseClassification()) ArmarFiltroFactura();
}

class PrintByConvenio : public ProcedureWindow {
public:
    PrintByConvenio()
        : ProcedureWindow({"Zqrb:WinFacImp", "CAD CNS CRG RRU WDUM NOM CPR CVR CNV CPV PLT LGJ MLC CPT PRO CPTV",
              {"?GLO:CONVENIO", "?CallLookup", "?GLO:ANO", "?GLO:MES", "?GLO:PRD", "?CallLookup:2", "?glo:Informe",
                  "?CallLookup:3", "?Close", "?Help", "?Button5"}}) {}

private:
    Control layout() override {
        return Window("Impresion de Facturas Por Convenio",
            Sheet(Tab("General", Row("Convenio :", Entry(GLO.CONVENIO), LookupButton("?CallLookup")),
                Row("Periodo :", Entry(GLO.ANO), Entry(GLO.MES), Entry(GLO.PRD), LookupButton("?CallLookup:2")),
                Row("Formato de Facturación:", Entry(GLO.INFORME), LookupButton("?CallLookup:3")),
                Row(Label("Se imprimira con el Formato ==>").named("?STRING1"), Display(LGJ.FMT_CIR)),
                Check(GLO.IMPCLA, "Clasificado ?"))
                      .named("?TAB:1")),
            Buttons(DefaultButton("?Button5", "Generar", Icon::Print), HelpButton(), CloseButton()));
    }

    void opened() override {
        MostrarClasificado();
        ValidarSeleccionFactura();
        call_.emplace(FormatCall::Spelling::AsDefined);
        GLO.FILTRADO = GLO.ORDEN = "";

        lookup({"?GLO:CONVENIO", "?CallLookup", CNV, "CONVENIO", ZQ1RB::BRWCNV, {}, [this] { takeConvenio(); }});
        lookup({"?GLO:ANO", "?CallLookup:2", CPV, "ANO", ZQ1RB::SLCCPVA, {}, [this] { takeCalendar(); }});
        lookup({"?GLO:INFORME", "?CallLookup:3", LGJ, "CODIGO", KE7::SLCLGJRET, {},
            [this] { ValidarSeleccionFactura(); }});
        on("?Button5", [this] { generate(); });
    }

    void MostrarClasificado() {
        show("?GLO:IMPCLA", LEERVSV("Zqrb:ImpClasif", "Impresion facturas Clasificada", "Alfanumerica", "N") == "S");
    }

    void takeConvenio() {
        // After a cancelled list the buffer may describe another convenio, or none.
        CNV.lookup(GLO.CONVENIO);
        GLO.INFORME = CNV.FORMATO;
        ValidarSeleccionFactura();
    }

    void takeCalendar() {
        GLO.MES = CPV.MES;
        GLO.PRD = CPV.PERIODO;
        ValidarSeleccionFactura();
    }

    void ValidarSeleccionFactura() {
        show("?Button5", false);
        if (isBlank(GLO.CONVENIO) || !PeriodGroup{GLO.ANO, GLO.MES, GLO.PRD}.complete()) return;
        show("?Button5", readFormat(GLO.INFORME));
    }

    void generate() const {
        PedirClasificacion();
        const std::string period = join({GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD}, "&");
        GLO.STRING = period;
        call_->LlamarFormato(GLO.INFORME, period);
    }

    std::optional<FormatCall> call_;
};

const Export exported("Zqrb:WinFacImp", Export::Window, Zqrb::WinFacImp);

}  // namespace

void Zqrb::WinFacImp() {
    PrintByConvenio().run();
}

}  // namespace convenios
