// Zqrb:SlcCNVF: the selection list of the convenios that are invoiced in the format `GLO.FORMATO`.
#include "shell/procedure_window.h"
#include "ui/browse.h"

namespace convenios {
namespace {

class FormatConvenios : public ProcedureWindow {
public:
    FormatConvenios()
        : ProcedureWindow(
              {"Zqrb:SlcCNVF", "CNV", {"?Select:2", "?CNV:CONVENIO", "?CNV:DESCRIPCION", "?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Convenios de Facturacion",
            Sheet(Tab("Por Convenio", Row("Convenio :", Locator("?CNV:CONVENIO", "@s20"))),
                Tab("Por Descripcion", Row("Descripción :", Locator("?CNV:DESCRIPCION", "@s30")))),
            List("?Browse:1",
                {{"Convenio", CNV.CONVENIO}, {"Descripción", CNV.DESCRIPCION, "@s30"},
                    Column("Del", CNV.FECHA_INI).under("Vigencia"), Column("Al", CNV.FECHA_FIN).under("Vigencia"),
                    {"Estructura Admisnistrativa :", CNV.INDICETRC}, {"Política de Facturación", CNV.POLITICA},
                    {"Formato", CNV.FORMATO}}),
            Buttons(DefaultButton("?Select:2", "&Seleccionar"), HelpButton(), CloseButton()));
    }

    void opened() override {
        browse_.emplace(*this, CNV,
            Browse::Definition{.filter = "FORMATO = " + FNSQLFMT(GLO.FORMATO),
                .orders = {
                    {"CONVENIO", "CONVENIO", "?CNV:CONVENIO"}, {"DESCRIPCION", "DESCRIPCION", "?CNV:DESCRIPCION"}}});
        browse_->highlightBuffer();
        enable("?Select:2", request() != Request::View && rights().any());
        on("?Select:2", [this] { choose(); });
        onRowActivated("?Browse:1", [this] { choose(); });
        select("?Browse:1");
    }

    void choose() {
        const Control& button = control("?Select:2");
        if (button.visible() && button.enabled() && browse_->readSelected()) close(Response::Completed);
    }

    std::optional<Browse> browse_;
};

const Export exported("Zqrb:SlcCNVF", Export::Window, Zqrb::SlcCNVF);

}  // namespace

void Zqrb::SlcCNVF() {
    FormatConvenios().run();
}

}  // namespace convenios
