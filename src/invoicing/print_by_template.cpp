// Wqrb:WinFacMLC: prints invoices with the module that a template names, handing it an expression and not SQL.
#include "invoicing/format_call.h"
#include "shell/classification.h"
#include "shell/procedure_window.h"

namespace convenios {
namespace {

/// The module binds the six names of the period range, and gives them their values.
void ArmarFiltroFactura() {
    const ClassificationTerms terms = classificationTerms(
        {.column = [](const std::string& column) { return OCHGCAMPO(column, ".", ":"); }, .concatenation = "&"});
    GLO.FILTRADO =
        "(mlc:convenio = glo:convenio AND mlc:ano   & mlc:mes   & mlc:periodo >=  glo:ano_d & glo:mes_d & glo:prd_d"
        "  AND  mlc:ano   & mlc:mes   & mlc:periodo <= glo:ano_h & glo:mes_h & glo:prd_h" +
        terms.moreConditions(" And ") + ")";
    GLO.ORDEN = "mlc:convenio" + terms.moreOrder() +
                (GLO.POR == "Empleado" ? ",MLC:Empleado,MLC:concepto" : ",MLC:concepto,MLC:empleado");
}

void selectDocumentTemplate() {
    GLO.TIPOPLT = "Documento";
    WXUF::BRWPLT();
}

class PrintByTemplate : public ProcedureWindow {
public:
    PrintByTemplate()
        : ProcedureWindow({"Wqrb:WinFacMLC", "AHE ARE DPT CCO EMP CPT MSP PLT MLC EMPV",
              {"?glo:dll_fmto", "?CallLookup", "?loc:ncontrol", "?Cancel", "?Button2"}}) {}

private:
    bool prepare() override {
        if (Rows("SELECT 1 FROM MLC LIMIT 1").orThrow().next()) return true;
        message("NO HAY LIQUIDACION ", "Proceso no Cotinuado", MessageIcon::Stop);
        return false;
    }

    Control layout() override {
        return Window("Impresión de Facturas",
            Row("Formato de Cheque :", Entry(GLO.DLL_FMTO), LookupButton("?CallLookup")),
            Check(CONTROL, "Requiere Nro de Control").named("?LOC:CONTROL"),
            Row("Numero de Control :", Entry(NCONTROL, "@n_8").named("?LOC:NCONTROL")), Progress(GLO.TREG, 1000),
            Buttons(DefaultButton("?Button2"), CloseButton("?Cancel")));
    }

    void opened() override {
        MostrarControles();
        lookup({"?GLO:DLL_FMTO", "?CallLookup", PLT, "CODIGO", selectDocumentTemplate, {},
            [this] { MostrarControles(); }});
        on("?LOC:CONTROL", [this] { MostrarControles(); });
        on("?Button2", [this] { accept(); });
    }

    void MostrarControles() {
        show("?Button2", !isBlank(GLO.DLL_FMTO));
        show("?LOC:NCONTROL", CONTROL != 0);
    }

    void accept() const {
        if (isBlank(GLO.DLL_FMTO))
            return message("Formato de Facturación no seleccionada", "Atencion", MessageIcon::Exclamation);
        if (CONTROL != 0 && NCONTROL <= 0)
            return message("No ha definido el número de control", "Atencion", MessageIcon::Exclamation);
        ImprimirFacturas();
    }

    void ImprimirFacturas() const {
        if (!chooseClassification()) return;
        ArmarFiltroFactura();
        GLO.STRING = padRight(std::to_string(NCONTROL), 8);
        callTemplate(GLO.DLL_FMTO);
    }

    Byte CONTROL = 0;
    Long NCONTROL = 0;
};

const Export exported("Wqrb:WinFacMLC", Export::Window, Wqrb::WinFacMLC);

}  // namespace

void Wqrb::WinFacMLC() {
    PrintByTemplate().run();
}

}  // namespace convenios
