// Wqrb:CierreCNV and Wqrb:CierreCNV_ori: close the queued calendars. They differ only in the tables they hold open.
#include "liquidation/closing_run.h"
#include "shell/calendar_queue.h"
#include "shell/run_log.h"
#include "suite/dialogs.h"

namespace convenios {
namespace {

/// Most of them are held open for the closing modules.
constexpr char commonTables[] =
    "ACEC BCT CAD CBT CFTP CIGN CIGT CUED CUPC GCSP IPF RLP RRU TEVC VCF VGSD VSV WDUM PLT CNV CPV MLC FCT FCTI TRF "
    "CVRV CPT PRO IPFR EPR CCOV CPTV CUGH MVM CUMA CUTP CUE SAC CBTN CIG CIGD CIGH MBC MBCD GCSS CPC";

// Sets the closing options and runs either the full closing or the export alone over the calendars
// queued in GLO.QCNV. prepare() has to come first: it reads settings_ and resets the shared GLO
// fields that layout() binds to the controls. opened() and both button handlers then dereference
// settings_ without testing it. The calendars and options travel through GLO, so whatever the user
// leaves on screen is what the run finds there.
class ClosingWindow : public CalendarQueueWindow {
public:
    ClosingWindow(std::string name, std::string tables)
        : CalendarQueueWindow(
              {std::move(name), std::move(tables),
                  {"?GLO:F_CIERRE", "?Button7", "?Button4", "?Button5", "?Button6", "?Cancel", "?Help", "?Ok"}},
              Wqrb::winSlcCnv) {}

private:
    bool prepare() override {
        settings_.emplace();
        GLO.F_CIERRE = today();
        GLO.GEN_IMS = "Sin Insumo";
        GLO.QCL.free();
        return true;
    }

    Control layout() override {
        return queueLayout("Proceso de Cierre de los Convenios",
            Tab("General",
                Row("Fecha de Cierre :", Entry(GLO.F_CIERRE, "@d6.").withTip("Fecha de Cierre"),
                    CalendarButton("?Button7")),
                Row("Generación Insumo :",
                    Drop(GLO.GEN_IMS, "Sin Insumo|Con Nomina|Solo Insumo").withTip("GENERACION IMSULO")),
                Check(GLO.IMPCLA, "Clasificado ?")),
            "Insetar Periodos", {Button("?Button6", "Exportar Solamente", Icon::Export)});
    }

    void opened() override {
        CalendarQueueWindow::opened();
        // With dateLocked set, the entry is disabled and its calendar button hidden, so the user
        // cannot move the date away from the one prepare() put in GLO.F_CIERRE.
        enable("?GLO:F_CIERRE", !settings_->dateLocked);
        show("?Button7", !settings_->dateLocked);
        on("?Button7", [] { GLO.F_CIERRE = O_CALENDAR(GLO.F_CIERRE); });
        on("?Button6", [this] { exportOnly(); });
        on("?Ok", [this] { closeCalendars(); });
    }

    void closeCalendars() {
        if (!requireCalendars("Atencion")) return;
        select("?Cancel");
        const WaitCursor wait;
        // The run gets the name of the entry point that opened the window, since both entry points
        // share this class.
        ClosingRun(*settings_).run(name());
    }

    void exportOnly() const {
        // Taken before the first export, so that MostrarBitacora can tell the earlier entries from
        // those of this run: with 40 rows in RRU at the start it receives 40, however many the
        // exports add.
        const auto logSize = RRU.size();
        for (const QcnvRow& calendar : GLO.QCNV) {
            takePeriod(calendar);
            settings_->accounting.EjecutarSpExportacion();
        }
        MostrarBitacora(logSize);
    }

    std::optional<ClosingSettings> settings_;
};

const Export exported("Wqrb:CierreCNV", Export::Window, Wqrb::CierreCNV);
const Export exportedOriginal("Wqrb:CierreCNV_ori", Export::Window, Wqrb::CierreCNV_ori);

}  // namespace

void Wqrb::CierreCNV() {
    // The leading space matters: without it the last common name and the first added one would
    // join into CPCART.
    ClosingWindow("Wqrb:CierreCNV", std::string(commonTables) + " ART PAF MVI TRC MCP MCH TRA SAI").run();
}

void Wqrb::CierreCNV_ori() {
    ClosingWindow("Wqrb:CierreCNV_ori", commonTables).run();
}

}  // namespace convenios
