// Wqrb:DelMLC: deletes the period's liquidation and its messages, whole or for the employee in EMP.
#include "shell/calendar_lock.h"
#include "shell/procedure_window.h"
#include "shell/progress_area.h"

namespace convenios {
namespace {

constexpr char periodIs[] = "CONVENIO = $1 AND ANO = $2 AND MES = $3 AND PERIODO = $4";

bool particular() {
    return sameText(GLO.DELMLC, "Particular");
}

/// The calendars of the period as the movement stores them. Letter case does not count; it is ignored here rather
/// than in SQL so that the deletion can use the table's key.
std::vector<sql::CellRow> periodsInScope() {
    const std::array<std::string_view, 4> wanted{GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD};
    std::vector<sql::CellRow> periods;
    const auto stored = sql::session().select("SELECT DISTINCT CONVENIO, ANO, MES, PERIODO FROM MLC");
    for (const sql::CellRow& period : *stored)
        if (std::ranges::equal(period, wanted, sameText, sql::textOf)) periods.push_back(period);
    return periods;
}

/// The convenio, year, month, period and employee of the rows in scope, as they are stored.
std::vector<sql::CellRow> keysInScope(const std::vector<sql::CellRow>& periods) {
    std::vector<sql::CellRow> keys;
    for (const sql::CellRow& period : periods) {
        const auto employees = sql::session().select(
            std::string("SELECT DISTINCT CONVENIO, ANO, MES, PERIODO, EMPLEADO FROM MLC WHERE ") + periodIs, period);
        for (const sql::CellRow& key : *employees)
            if (!particular() || sameText(sql::textOf(key.back()), EMP.EMPLEADO)) keys.push_back(key);
    }
    return keys;
}

bool ExisteLiquidacion() {
    return std::ranges::any_of(keysInScope(periodsInScope()),
        [](const sql::CellRow& key) { return !particular() || sql::textOf(key.back()) == EMP.EMPLEADO; });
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

void BorrarMovimiento(const std::vector<sql::CellRow>& periods) {
    const std::string statement = std::string("DELETE FROM MLC WHERE ") + periodIs + " AND EMPLEADO = $5";
    GLO.HRAINI = timeOfDay();
    GLO.HORAS = static_cast<Real>(MLC.records());
    GLO.NMBEMP = "Borrando Liquidacion Anterior";
    for (const sql::CellRow& key : keysInScope(periods))
        showDeleted(sql::textOf(key.back()), sql::session().write(statement, key).orThrow().changes);
}

/// Messages carry no convenio or period, so a global deletion takes them all.
void BorrarMensajes() {
    MGL.execute("DELETE FROM MGL" + (particular() ? " WHERE EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO) : "")).orThrow();
}

void ProcesarBorrado() {
    if (!ExisteLiquidacion()) return;
    if (ask("Existe Liquidacion - Continua?", "Borrando Liquidacion", {{Answer::OK}, {Answer::No}}, Answer::OK) !=
        Answer::OK)
        return;
    const WaitCursor wait;
    const std::vector<sql::CellRow> periods = periodsInScope();
    std::vector<CalendarId> calendars;
    for (const sql::CellRow& period : periods)
        calendars.push_back(
            {sql::textOf(period[0]), sql::textOf(period[1]), sql::textOf(period[2]), sql::textOf(period[3])});
    // A closed calendar keeps its invoiced movement, however long the window was open.
    CalendarLock lock(calendars);
    if (!lock.refuseClosed("Borrando Liquidacion")) return;
    BorrarMovimiento(periods);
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
