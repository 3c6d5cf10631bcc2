// Wqrb:WinFacImpForm prints the invoices of the queued calendars in one format; Wqrb:winSlcCnvForm queues them.
#include "invoicing/format_call.h"
#include "shell/calendar_picker.h"

namespace convenios {
namespace {

bool hasChosenFormat() {
    return clipView(CNV.FORMATO) == clipView(GLO.FORMATO);
}

class PrintByFormat : public CalendarQueueWindow {
public:
    PrintByFormat()
        : CalendarQueueWindow(
              {"Wqrb:WinFacImpForm", "CAD CNS CRG RRU WDUM NOM CPR CVR EMV PLT CNV CPV CPT MLC LGJ FCT PRO CPTV",
                  {"?CallLookup", "?GLO:FORMATO", "?Button4", "?Button5", "?Cancel", "?Help", "?Ok"}},
              Wqrb::winSlcCnvForm) {}

private:
    Control layout() override {
        return queueLayout("Proceso de Impresión de Facturas por Formatos",
            Tab("General", Row("Formato :", Entry(GLO.FORMATO), LookupButton("?CallLookup"))));
    }

    void opened() override {
        CalendarQueueWindow::opened();
        call_.emplace(FormatCall::Spelling::Capitals);
        GLO.FILTRADO = GLO.ORDEN = "";
        lookup({"?GLO:FORMATO", "?CallLookup", LGJ, "CODIGO", KE7::SLCLGJRET});
        on("?Ok", [this] { ProcesarImpresionFormatos(); });
    }

    void ProcesarImpresionFormatos() {
        if (readyToProcess(hasChosenFormat)) call_->LlamarFormato(GLO.FORMATO, "GLOBAL");
    }

    std::optional<FormatCall> call_;
};

const Export exported("Wqrb:WinFacImpForm", Export::Window, Wqrb::WinFacImpForm);
const Export exportedPicker("Wqrb:winSlcCnvForm", Export::Window, Wqrb::winSlcCnvForm);

}  // namespace

void Wqrb::WinFacImpForm() {
    PrintByFormat().run();
}

void Wqrb::winSlcCnvForm() {
    CalendarPicker({"Wqrb:winSlcCnvForm", "Insertar Calendarios de Convenios Formatos", Zqrb::SlcCNVF,
                       [] { return !isBlank(CNV.FORMATO) && hasChosenFormat(); },
                       "Convenio No tiene definido Formato o No corresponde a la Elección "})
        .run();
}

}  // namespace convenios
