// Wqrb:LiqCNV: liquidates the queued calendars, or re-liquidates the highlighted one.
#include "shell/calendar_queue.h"
#include "shell/settings.h"

namespace convenios {
namespace {

/// Most of them are held open for the policy modules.
constexpr char tables[] =
    "AMA ARE CAD CTR DPT MLQ NVN NVNV REL RRU TIM VSV VSY WDUM WQBS NOM CPR EMP CNM TNM CVR EMV RSI OFI CCO WAD PLT "
    "CNV CPV CPT CPTV MLC EMPV VAC HSL ESE CCOV SER LQE LQD CVRV PRO";

// Lets the user queue calendars and choose between liquidating and re-liquidating, then leaves the
// work to WQRB::TIPOLIQ. The type of process travels in GLO.TIPPRC, while the employee or third
// party choice is passed as an argument.
class Launcher : public CalendarQueueWindow {
public:
    Launcher()
        : CalendarQueueWindow(
              {"Wqrb:LiqCNV", tables, {"?Button4", "?Button5", "?Cancel", "?Help", "?Ok"}}, Wqrb::winSlcCnv) {}

private:
    Control layout() override {
        return queueLayout("Proceso de Liquidación de los Convenios",
            Tab("General",
                Option(GLO.TIPPRC, "Proceso de :", "Liquidación|#L|Reliquidación|#R").withTip("Tipo de Proceso"),
                Row("Por :", Drop(TP_RELIQ, "Empleado|#E|Tercero|#T").named("?LOC:TP_RELIQ"))));
    }

    void opened() override {
        CalendarQueueWindow::opened();
        GLO.TIPPRC = "L";
        suppliesPerConvenio_ = LeerManejoSuministros();
        // Comes after the type and the supplies setting are both in place, since it reads the two.
        MostrarTipoReliquidacion();
        on("?GLO:TIPPRC", [this] { MostrarTipoReliquidacion(); });
        on("?Ok", [this] { process(); });
    }

    void MostrarTipoReliquidacion() { show("?LOC:TP_RELIQ", suppliesPerConvenio_ && GLO.TIPPRC == "R"); }

    void process() {
        if (!readyToProcess()) return;
        const WaitCursor wait;
        // The argument counts only in a re-liquidation: R with T opens Zqrb::LiqPRO, R with E
        // opens Wqrb::LiqEMPV, and L runs the whole queue whichever is chosen.
        WQRB::TIPOLIQ(TP_RELIQ);
    }

    // Starts at E, so where the choice is never shown a re-liquidation goes by employee.
    CString<2> TP_RELIQ = "E";
    bool suppliesPerConvenio_ = false;
};

const Export exported("Wqrb:LiqCNV", Export::Window, Wqrb::LiqCNV);

}  // namespace

void Wqrb::LiqCNV() {
    Launcher().run();
}

}  // namespace convenios
