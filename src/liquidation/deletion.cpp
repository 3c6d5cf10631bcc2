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

/// The period's key, and the employee's for a particular deletion. Codes compare by bytes, as the table's key does,
/// so a convenio 'c01' beside C01 keeps its own liquidation.
std::vector<sql::Cell> scopeKey() {
    const CalendarId calendar = currentCalendar();
    std::vector<sql::Cell> key{calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO};
    if (particular()) key.emplace_back(clip(EMP.EMPLEADO));
    return key;
}

std::string inScope() {
    return std::string(periodIs) + (particular() ? " AND EMPLEADO = $5" : "");
}

/// The employees of the rows in scope, as they are stored.
std::vector<sql::CellRow> employeesInScope() {
    return *sql::session().select("SELECT DISTINCT EMPLEADO FROM MLC WHERE " + inScope(), scopeKey());
}

bool ExisteLiquidacion() {
    return !sql::session().select("SELECT 1 FROM MLC WHERE " + inScope() + " LIMIT 1", scopeKey())->empty();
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

void BorrarMovimiento() {
    const std::string statement = std::string("DELETE FROM MLC WHERE ") + periodIs + " AND EMPLEADO = $5";
    GLO.HRAINI = timeOfDay();
    GLO.HORAS = static_cast<Real>(MLC.records());
    GLO.NMBEMP = "Borrando Liquidacion Anterior";
    std::vector<sql::Cell> key = scopeKey();
    key.resize(5);
    for (const sql::CellRow& employee : employeesInScope()) {
        key[4] = employee.front();
        showDeleted(sql::textOf(employee.front()), sql::session().write(statement, key).orThrow().changes);
    }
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
    // A closed calendar keeps its invoiced movement, however long the window was open.
    CalendarLock lock(currentCalendar());
    if (!lock.refuseClosed("Borrando Liquidacion")) return;
    BorrarMovimiento();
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
