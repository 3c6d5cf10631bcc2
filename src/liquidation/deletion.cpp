// Wqrb:DelMLC: deletes the period's liquidation and its messages, whole or for the employee in EMP.
#include <algorithm>

#include "shell/calendar_lock.h"
#include "shell/procedure_window.h"
#include "shell/progress_area.h"

namespace convenios {
namespace {

constexpr char periodIs[] = "CONVENIO = $1 AND ANO = $2 AND MES = $3 AND PERIODO = $4";

bool particular() {
    return sameText(GLO.DELMLC, "Particular");
}

/// The calendars of the period as the movement stores them: convenio, year, month and period compare upper-cased and
/// clipped, so 'c01' is C01 to the deletion. Case is ignored here rather than in SQL, so that each row is deleted by
/// the table's key.
std::vector<CalendarId> calendarsInScope() {
    const CalendarId wanted = currentCalendar();
    std::vector<CalendarId> calendars;
    const auto periods = sql::session().select("SELECT DISTINCT CONVENIO, ANO, MES, PERIODO FROM MLC");
    for (const sql::CellRow& period : *periods) {
        CalendarId stored{
            sql::textOf(period[0]), sql::textOf(period[1]), sql::textOf(period[2]), sql::textOf(period[3])};
        if (sameText(stored.CONVENIO, wanted.CONVENIO) && sameText(stored.ANO, wanted.ANO) &&
            sameText(stored.MES, wanted.MES) && sameText(stored.PERIODO, wanted.PERIODO))
            calendars.push_back(std::move(stored));
    }
    return calendars;
}

std::vector<sql::Cell> keyOf(const CalendarId& calendar) {
    return {calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO};
}

/// The employees of the calendar's rows, as stored. A particular deletion takes the employee in EMP whatever the case.
std::vector<std::string> employeesInScope(const CalendarId& calendar) {
    std::vector<std::string> employees;
    const auto rows =
        sql::session().select(std::string("SELECT DISTINCT EMPLEADO FROM MLC WHERE ") + periodIs, keyOf(calendar));
    for (const sql::CellRow& row : *rows)
        if (!particular() || sameText(sql::textOf(row.front()), EMP.EMPLEADO))
            employees.push_back(sql::textOf(row.front()));
    return employees;
}

/// The employee of a particular deletion must have rows as spelt.
bool ExisteLiquidacion(const std::vector<CalendarId>& calendars) {
    return std::ranges::any_of(calendars, [](const CalendarId& calendar) {
        const std::vector<std::string> employees = employeesInScope(calendar);
        return std::ranges::any_of(
            employees, [](const std::string& employee) { return !particular() || employee == clip(EMP.EMPLEADO); });
    });
}

/// Progress is measured against the whole table, whose rows are in `GLO.HORAS`.
void showDeleted(std::string_view employee, std::int64_t rows) {
    GLO.DSCCPT = employee;
    GLO.VALORES += static_cast<Real>(rows);
    GLO.TREG = static_cast<Long>(divideOrZero(GLO.VALORES * 1000, GLO.HORAS));
    noteElapsedTime();
    GLO.NUMERO = static_cast<Long>(divideOrZero((GLO.HRATTL.number - 1) * GLO.HORAS, GLO.VALORES)) + 1;
    display();
}

/// Each employee whose movement goes is due to be liquidated again, as one whose novelties were written after the
/// liquidation: until then the calendar does not close, and the novelties are not left uninvoiced.
void BorrarMovimiento(const std::vector<CalendarId>& calendars) {
    const std::string statement = std::string("DELETE FROM MLC WHERE ") + periodIs + " AND EMPLEADO = $5";
    GLO.HRAINI = timeOfDay();
    GLO.HORAS = static_cast<Real>(MLC.records());
    GLO.NMBEMP = "Borrando Liquidacion Anterior";
    for (const CalendarId& calendar : calendars)
        for (const std::string& employee : employeesInScope(calendar)) {
            std::vector<sql::Cell> key = keyOf(calendar);
            key.emplace_back(employee);
            showDeleted(employee, sql::session().write(statement, key).orThrow().changes);
            new_novelties::note(calendar, employee);
        }
}

/// Messages carry no convenio or period, so a global deletion takes them all.
void BorrarMensajes() {
    MGL.execute("DELETE FROM MGL" + (particular() ? " WHERE EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO) : "")).orThrow();
}

void ProcesarBorrado() {
    if (!ExisteLiquidacion(calendarsInScope())) return;
    if (ask("Existe Liquidacion - Continua?", "Borrando Liquidacion", {{Answer::OK}, {Answer::No}}, Answer::OK) !=
        Answer::OK)
        return;
    const WaitCursor wait;
    // A closed calendar keeps its invoiced movement, however long the window was open. What is deleted is read again
    // under the lock, of the calendars that were locked.
    std::vector<CalendarId> locked = calendarsInScope();
    locked.push_back(currentCalendar());
    CalendarLock lock(locked);
    if (!lock.refuseClosed("Borrando Liquidacion")) return;
    std::vector<CalendarId> calendars = calendarsInScope();
    std::erase_if(
        calendars, [&](const CalendarId& calendar) { return std::ranges::find(locked, calendar) == locked.end(); });
    BorrarMovimiento(calendars);
    BorrarMensajes();
    lock.commit();
}

class Deletion : public ProcedureWindow {
public:
    Deletion() : ProcedureWindow({"Wqrb:DelMLC", "EMP MGL MLC", {"?Close", "?Button2"}}) {}

private:
    Control layout() override {
        return Window("Borrar Liquidacion",
            Row("Borrar Liquidacion :",
                Drop(GLO.DELMLC, "Global|Particular").withTip("Forzar Borrado de Liquidacion ?"),
                Display(scope_).named("?LOC:EMPLEADO")),
            ProgressArea(), Buttons(DefaultButton("?Button2"), CancelButton("?Close")));
    }

    void opened() override {
        GLO.DELMLC = "Particular";
        MostrarAlcance();
        LimpiarProgreso();
        on("?GLO:DELMLC", [this] { MostrarAlcance(); });
        on("?Button2", [this] { accept(); });
    }

    void MostrarAlcance() { scope_ = particular() ? "Para " + EMP.fullName() : "Global"; }

    void accept() {
        try {
            ProcesarBorrado();
        } catch (const DatabaseError& error) {
            message(
                std::string("No se borró la liquidación.|") + error.what(), "Borrando Liquidacion", MessageIcon::Stop);
        }
        TerminarBorrado();
    }

    void TerminarBorrado() {
        LimpiarProgreso();
        close(Response::Cancelled);
    }

    CString<41> scope_;
};

const Export exported("Wqrb:DelMLC", Export::Window, Wqrb::DelMLC);

}  // namespace

void Wqrb::DelMLC() {
    Deletion().run();
}

}  // namespace convenios
