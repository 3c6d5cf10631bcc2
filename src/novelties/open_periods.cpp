// Zqrb:WinCPVa: lets the user choose one of the periods that have an open calendar in any convenio.
#include "novelties/period_entries.h"
#include "suite/states.h"

namespace convenios {
namespace {

// Derives from PeriodGroup so that a row can be assigned to a plain period, which takes over year,
// month and period and drops the dates.
struct PeriodRow : PeriodGroup {
    CString<61> DESCRIPCION;
    CString<3> MES_CONTABLE;
    Date F_INI, F_FIN, F_CIERRE;
};

using ByPeriod = By<&PeriodRow::ANO, &PeriodRow::MES, &PeriodRow::PERIODO>;

// Joins the three parts without separators, in upper case: "2024", "03" and "1" give "2024031".
// Rows and typed text must both pass through here to be comparable.
std::string ArmarLlavePeriodo(const PeriodGroup& period) {
    return upper(clip(period.ANO) + clip(period.MES) + clip(period.PERIODO));
}

Column unseen(Column column) {
    column.hidden = true;
    return column;
}

// Works on two periods. LOC is a copy that the entries write to while the user searches; GCPV
// belongs to the caller and changes only when a row is selected, so closing the window otherwise
// leaves it as it was.
class OpenPeriods : public ProcedureWindow {
public:
    explicit OpenPeriods(PeriodGroup& period)
        : ProcedureWindow({"Zqrb:WinCPVa", "WQBS", {"?LOC:ANO", "?LOC:MES", "?LOC:PERIODO", "?Seleccionar", "?Salir"}}),
          GCPV(period),
          LOC(period) {}

private:
    Control layout() override {
        return Window("Calendarios de Facturación",
            Sheet(Tab("Periodos", periodEntries(LOC),
                      List("?LIST1",
                          {{"Año", QCPV.ANO}, {"Mes", QCPV.MES}, {"Periodo", QCPV.PERIODO},
                              unseen({"Descripción", QCPV.DESCRIPCION}), unseen({"Mes Contable", QCPV.MES_CONTABLE}),
                              {"Fecha Inicial", QCPV.F_INI, "@d6."}, {"Fecha Final", QCPV.F_FIN, "@d6."},
                              {"Fecha Cierre", QCPV.F_CIERRE, "@d6."}}))
                      .named("?TAB1"))
                .named("?SHEET1"),
            Buttons(DefaultButton("?Seleccionar", "Seleccionar"), CloseButton("?Salir")));
    }

    void opened() override {
        attach("?LIST1", QCPV);
        // The rows have to be loaded before the highlight can look for the caller's period. The
        // entries then take over the highlighted row, so they start with a period that is in the
        // list, even when the caller's own is not.
        CargarPeriodos();
        highlight([this](const PeriodRow& row) { return ByPeriod::of(row) == ByPeriod::of(GCPV); });
        if (const auto row = choice("?LIST1")) LOC = QCPV[*row];

        for (const char* entry : {"?LOC:ANO", "?LOC:MES", "?LOC:PERIODO"}) on(entry, [this] { LocalizarPeriodo(); });
        on("?Seleccionar", [this] { SeleccionarPeriodo(); });
        // Checked once, at opening: activating a row selects it only if the button could do the
        // same at that moment.
        if (control("?Seleccionar").visible() && control("?Seleccionar").enabled())
            onRowActivated("?LIST1", [this] { SeleccionarPeriodo(); });
    }

    void CargarPeriodos() {
        const std::string columns = " CPV.ANO,CPV.MES,CPV.PERIODO,CPV.F_INI,CPV.F_FIN, CPV.F_CIERRE";
        // A period is listed with the dates of its first calendar: in the order of the periods, one with dates first,
        // the same on every engine.
        Rows rows =
            WQBS.query(" SELECT" + columns + "  FROM CPV WHERE  " + unclosedCalendar() + " GROUP BY " + columns +
                       " ORDER BY CPV.ANO, CPV.MES, CPV.PERIODO, CPV.F_INI IS NULL, CPV.F_INI,"
                       " CPV.F_FIN IS NULL, CPV.F_FIN, CPV.F_CIERRE IS NULL, CPV.F_CIERRE")
                .orThrow();
        while (rows.next()) {
            // C1 to C6 follow the order of the selected columns, so the select list and these
            // reads have to change together.
            const PeriodGroup period{upper(WQBS.C1), upper(WQBS.C2), upper(WQBS.C3)};
            // The grouping includes the dates, so a period whose calendars differ in them comes
            // back several times. With 2024/03/1 once from 1 March and once without dates, the
            // dated row sorts first and is kept, and the second is passed over. Upper case is
            // applied before the test, so spellings that differ only in case count as one period.
            if (QCPV.find<ByPeriod>(period.ANO, period.MES, period.PERIODO)) continue;
            QCPV.add({period, {}, {}, Date::fromIso(WQBS.C4), Date::fromIso(WQBS.C5), Date::fromIso(WQBS.C6)});
        }
    }

    /// The first row that passes the test; without one the highlight stays.
    bool highlight(const std::function<bool(const PeriodRow&)>& test) {
        const auto found = std::find_if(QCPV.begin(), QCPV.end(), test);
        if (found != QCPV.end()) setChoice("?LIST1", std::distance(QCPV.begin(), found));
        return found != QCPV.end();
    }

    void LocalizarPeriodo() {
        // A key that starts with the typed text wins over one that merely contains it. "2024" goes
        // to the first row of that year; a month "03" typed alone starts no key of 2024, and is
        // then found inside "2024031". With all three entries empty the first row matches.
        const std::string wanted = ArmarLlavePeriodo(LOC);
        if (highlight([&](const PeriodRow& row) { return ArmarLlavePeriodo(row).starts_with(wanted); })) return;
        highlight([&](const PeriodRow& row) { return ArmarLlavePeriodo(row).find(wanted) != std::string::npos; });
    }

    void SeleccionarPeriodo() {
        const auto row = choice("?LIST1");
        // Without a chosen row the window stays open and the caller's period is untouched.
        if (!row) return;
        GCPV = QCPV[*row];
        close(Response::Completed);
    }

    // Refers to the caller's variable, which has to live as long as the window.
    PeriodGroup& GCPV;
    /// What the user types to find a period.
    PeriodGroup LOC;
    Queue<PeriodRow> QCPV;
};

// Started by its name, the window writes into a local period, so the choice ends with the call.
const Export exported("Zqrb:WinCPVa", Export::Window, [] {
    PeriodGroup period;
    Zqrb::WinCPVa(period);
});

}  // namespace

void Zqrb::WinCPVa(PeriodGroup& period) {
    OpenPeriods(period).run();
}

}  // namespace convenios
