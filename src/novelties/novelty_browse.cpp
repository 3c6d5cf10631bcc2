// Zqrb:BrwNVNV: the novelties of the convenio and period in the globals, with the actions that update them.
#include "novelties/novelty.h"
#include "shell/procedure_window.h"
#include "shell/settings.h"
#include "shell/statements.h"
#include "ui/browse.h"

namespace convenios {
namespace {

// Shares its state with the form through the globals and the current NVNV record. The browse fills
// that record for each row, and the actions hand over to Zqrb::FrmNVNV, which works on the same
// tables.
class NoveltyBrowse : public ProcedureWindow {
public:
    NoveltyBrowse()
        : ProcedureWindow({"Zqrb:BrwNVNV", "CNV MLQ NVNV WDUM CPT EMP CPTV PRO MLC",
              {"?NVNV:EMPLEADO", "?Insert", "?Change", "?Delete", "?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Novedades del Convenio",
            Row("Convenio :", Display(GLO.CONVENIO), Display(CNV.DESCRIPCION, "@s30")),
            Sheet(Tab("Por Empleado", Row("Periodo :", Display(GLO.ANO), Display(GLO.MES), Display(GLO.PRD)),
                Row("Empleado :", Locator("?NVNV:EMPLEADO", "@s20")),
                List("?Browse:1", columns(LeerManejoSuministros())),
                Buttons(Button("?Insert", "&Insertar", Icon::Add), Button("?Change", "&Cambiar", Icon::Edit),
                    Button("?Delete", "&Borrar", Icon::Delete)))),
            Buttons(HelpButton(), CloseButton()));
    }

    std::vector<Column> columns(bool supplies) {
        // The column is hidden and not left out, so the list has the same columns in the same
        // places with and without supplies. Only the heading of the second one changes with the
        // setting.
        Column origin("Consecutivo Contable", NVNV.MCPCNS);
        origin.hidden = !supplies;
        return {
            origin,
            {supplies ? "Empleado/Tercero" : "Empleado", NVNV.TP_TERCERO},
            {"Empleado", NVNV.EMPLEADO},
            {"Apellidos y Nombre", NOMBRE},
            {"Concepto", NVNV.CONCEPTO},
            {"Descripcion", CPT.DESCRIPCION},
            {"Horas", NVNV.HORAS, "@n9.2"},
            {"Valor", NVNV.VALOR, "@n13.2"},
            {"Operación", NVNV.OPERACION},
            {"Base", NVNV.BASE, "@n10.2"},
            {"%", NVNV.POR_BASE, "@n10.2"},
            {"Cantidad", NVNV.CANTIDAD, "@n11.2"},
            {"Consecutivo", NVNV.NVNVCNS},
            {"Convenio", NVNV.CONVENIO},
            {"Año", NVNV.ANO},
            {"Mes", NVNV.MES},
            {"Periodo", NVNV.PERIODO},
            {"Lote de Suministros", NVNV.LOTE_SUMINISTRO},
        };
    }

    void opened() override {
        // The heading shows CNV.DESCRIPCION, so the convenio has to be read here. The browse is
        // made only now because it needs the window and its controls.
        CNV.lookup(GLO.CONVENIO);
        browse_.emplace(*this, NVNV,
            Browse::Definition{.filter = periodCondition(),
                .orders = {{"A.EMPLEADO", "EMPLEADO", "?NVNV:EMPLEADO"}},
                .prepareRow = [this] {
                    // NOMBRE and CPT.DESCRIPCION are not columns of NVNV. Without these two steps
                    // a row would show the name and description left by the row before it.
                    NOMBRE = noveltyHolderName();
                    CPT.lookup(NVNV.CONCEPTO);
                }});
        offerUpdates(*browse_, Zqrb::FrmNVNV);
    }

    String<40> NOMBRE;
    // Empty until opened() has run.
    std::optional<Browse> browse_;
};

const Export exported("Zqrb:BrwNVNV", Export::Window, Zqrb::BrwNVNV);

}  // namespace

void Zqrb::BrwNVNV() {
    NoveltyBrowse().run();
}

}  // namespace convenios
