// Zqrb:WinGenNVNV: lists the open calendars of a period and generates the supply novelties of the marked ones.
#include "novelties/generation.h"
#include "novelties/period_entries.h"
#include "shell/calendar_lock.h"
#include "shell/marked_list.h"
#include "shell/run_log.h"
#include "suite/states.h"

namespace convenios {
namespace {

// CargarConvenios fills this by position: the order of the bases and fields must match the braces
// there. Deriving from PeriodGroup lets a row be passed as the period of a GenerationRequest.
struct CalendarRow : MarkedRow, PeriodGroup {
    /// The list shows the code in capitals; lines and novelties bear it as it is stored.
    CString<21> CONVENIO, storedCode;
    CString<61> DSC_CONVENIO, DESCRIPCION;
    CString<3> MES_CONTABLE;
    Date F_INI, F_FIN, F_CIERRE;
};

// CargarConvenios reads the ten columns by position as C1 to C10, so a change of order here needs
// one there. The join leaves out a calendar whose convenio has no row in CNV.
std::string calendarsStatement(const PeriodGroup& period) {
    return " SELECT CPV.CONVENIO,CNV.DESCRIPCION,CPV.ANO,CPV.MES,CPV.PERIODO, CPV.DESCRIPCION,CPV.MES_CONTABLE,"
           "CPV.F_INI,CPV.F_FIN, CPV.F_CIERRE FROM CPV,CNV WHERE  CNV.CONVENIO = CPV.CONVENIO AND  CPV.ANO = " +
           FNSQLFMT(period.ANO) + " AND  CPV.MES = " + FNSQLFMT(period.MES) +
           " AND  CPV.PERIODO = " + FNSQLFMT(period.PERIODO) + " AND  " + unclosedCalendar() +
           " GROUP BY  CPV.CONVENIO,CNV.DESCRIPCION,CPV.ANO,CPV.MES,CPV.PERIODO,CPV.DESCRIPCION,CPV.MES_CONTABLE,"
           "CPV.F_INI,CPV.F_FIN,CPV.F_CIERRE";
}

// Choosing a period fills LOC and reloads QCPV from it; generating then walks the marked rows of
// QCPV one by one, with progress_ showing how far each has got.
class GenerationWindow : public ProcedureWindow {
public:
    GenerationWindow()
        : ProcedureWindow({"Zqrb:WinGenNVNV", "CPV NVNV RRU WDUM WQBS MCH FCTI",
              {"?LOC:ANO", "?LOC:MES", "?LOC:PERIODO", "?CallLookup", "?Desmarcar", "?InvertirMarcas", "?Generar",
                  "?Salir"}}) {}

private:
    Control layout() override {
        return Window("Generación de Novedades de Convenios", periodEntries(LOC, LookupButton("?CallLookup")),
            Sheet(Tab("Convenios",
                      List("?LIST1", {QCPV.markColumn(), {"Convenio", QCPV.CONVENIO},
                                         {"Descripción", QCPV.DSC_CONVENIO}, {"Año", QCPV.ANO}, {"Mes", QCPV.MES},
                                         {"Periodo", QCPV.PERIODO}, {"Descripción", QCPV.DESCRIPCION},
                                         {"Mes Contable", QCPV.MES_CONTABLE}, {"Fecha Inicial", QCPV.F_INI, "@d6."},
                                         {"Fecha Final", QCPV.F_FIN, "@d6."}, {"Fecha Cierre", QCPV.F_CIERRE, "@d6."}}))
                      .named("?TAB1"))
                .named("?SHEET1"),
            Display(progress_.DSC).named("?LOC:DSC"), Progress(progress_.TREG, 100).named("?LOC:TREG"),
            Buttons(QCPV.unmarkButton(), QCPV.invertButton(), Button("?Generar", "&Generar", Icon::Accept),
                CloseButton("?Salir", "&Salir")));
    }

    void opened() override {
        // Read once, on opening: a change of the variable counts from the next time the window is
        // opened. Any number but zero turns the trace on.
        trace_ = toNumber(LEERVSV("Zqrb:GenNVNV", "Visualizar Cierre de Convenios", "Numerica", "0")) != 0;
        QCPV.attachTo(*this);
        // A year left blank does not bring up the period list. When the list is cancelled, the
        // focus goes back to the year instead of moving on.
        on("?LOC:ANO", [this] {
            if (isBlank(LOC.ANO)) return;
            if (choosePeriod())
                selectPast("?CallLookup");
            else
                select("?LOC:ANO");
        });
        on("?CallLookup", [this] { choosePeriod(); });
        on("?Generar", [this] { GenerarNovedades(); });
    }

    // On cancel the convenios already listed stay, with their marks.
    bool choosePeriod() {
        if (start([this] { Zqrb::WinCPVa(LOC); }) != Response::Completed) return false;
        CargarConvenios();
        return true;
    }

    void LimpiarConvenios() {
        QCPV.free();
        progress_ = {};
    }

    void CargarConvenios() {
        LimpiarConvenios();
        announce("Cargando Convenios ... ");
        // The list was emptied before the query, so a failing one throws and leaves no rows of the
        // former period behind.
        for (Rows rows = WQBS.query(calendarsStatement(LOC)).orThrow(); rows.next();) {
            // The statement covers a single period, so the code alone identifies a calendar. Codes
            // that differ only in case, such as "Gas" and "GAS", share one row, and the first one
            // read supplies storedCode.
            if (QCPV.find<By<&CalendarRow::CONVENIO>>(upper(WQBS.C1))) continue;
            QCPV.add({{}, {WQBS.C3, WQBS.C4, WQBS.C5}, upper(WQBS.C1), WQBS.C1, WQBS.C2, WQBS.C6, WQBS.C7,
                Date::fromIso(WQBS.C8), Date::fromIso(WQBS.C9), Date::fromIso(WQBS.C10)});
        }
        progress_ = {};
    }

    void GenerarNovedades() {
        progress_ = {};
        if (!confirm("Desea Realizar el Proceso?", "Generar")) return;
        if (!LOC.complete()) return message("Defina Periodo", "Atención", MessageIcon::Exclamation);
        // Runs before the log is restarted, so a press with nothing marked keeps the former log.
        if (std::ranges::none_of(QCPV, &CalendarRow::MARCA))
            return message("No Existen Registros Marcados para Procesar", "Atención", MessageIcon::Exclamation);

        // Restarted once for the whole run, not for each convenio, so that the log shown at the
        // end holds the errors of all of them.
        ReiniciarRRU();
        std::string shortfalls;
        for (CalendarRow& row : QCPV) {
            if (!row.MARCA) continue;
            announce("Cargando Datos de Convenio " + row.storedCode + " ... ");
            // Each convenio has its own transaction: one that fails does not undo those before it,
            // and the loop goes on to the next. The row is passed as its PeriodGroup part.
            const GenerationOutcome outcome = ProcesarConvenio({row.storedCode, row, trace_}, progress_);
            // A convenio with no free lines, or whose rebuilding the user declined, has found and
            // taken both at 0 and no failure, so it counts as complete.
            if (!outcome.complete()) shortfalls += "|" + shortfall(row, outcome);
            // The mark goes whatever the outcome; to try a convenio again the user has to mark it
            // again.
            row.mark(false);
        }
        progress_ = {};
        if (shortfalls.empty())
            message("Proceso Terminado", "Generación de Novedades de Suministros", MessageIcon::Exclamation);
        else
            message("Proceso NO Terminado: no se tomaron todas las líneas." + shortfalls,
                "Generación de Novedades de Suministros", MessageIcon::Stop);
        MostrarBitacora();
    }

    /// What the user is told of a calendar whose lines were not all taken; the run log tells why.
    static std::string shortfall(const CalendarRow& row, const GenerationOutcome& outcome) {
        const std::string calendar = CalendarId{row.storedCode, row.ANO, row.MES, row.PERIODO}.describe() + ": ";
        // Only a failed run gets here with nothing found, since 0 taken of 0 found is otherwise
        // complete. With 12 found and 1 taken the text reads "se tomó 1 de las 12 líneas
        // encontradas."
        if (outcome.found == 0) return calendar + "no se tomó ninguna línea.";
        return calendar + (outcome.taken == 1 ? "se tomó " : "se tomaron ") + std::to_string(outcome.taken) +
               " de las " + std::to_string(outcome.found) + " líneas encontradas.";
    }

    // Replacing the whole struct also puts the bar back to 0, so each convenio starts from an
    // empty bar.
    void announce(const std::string& status) {
        progress_ = {status};
        display();
    }

    PeriodGroup LOC;
    MarkedList<CalendarRow> QCPV{"?LIST1", "?Desmarcar", "?InvertirMarcas"};
    // ProcesarConvenio writes to this while it runs, and the window's text and bar are bound to
    // it.
    GenerationProgress progress_;
    bool trace_ = false;
};

const Export exported("Zqrb:WinGenNVNV", Export::Window, Zqrb::WinGenNVNV);

}  // namespace

void Zqrb::WinGenNVNV() {
    GenerationWindow().run();
}

}  // namespace convenios
