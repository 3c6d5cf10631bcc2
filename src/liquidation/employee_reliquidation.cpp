// Wqrb:LiqEMPV: re-liquidates the marked employees of a convenio and leads to each one's results.
#include <set>

#include "shell/calendar_lock.h"
#include "shell/marked_list.h"
#include "shell/procedure_window.h"
#include "ui/browse.h"

namespace convenios {
namespace {

/// One who is missing from the master keeps the code, so that what acts on EMP never reaches someone else's rows.
void loadEmployee() {
    EMP.lookup(EMPV.EMPLEADO);
    EMP.EMPLEADO = EMPV.EMPLEADO;
}

// Lists the convenio's employees and keeps the marked ones by code in marked_. Buttons reach their
// work by two wrappers: marking() for what changes the marks, liquidation included, and
// forSelected() for the windows that act on the highlighted employee. Those windows take no
// arguments, so EMPV and EMP must be on the right employee before they are called. The convenio,
// the period and its dates are expected in GLO.
class EmployeeReliquidation : public ProcedureWindow {
public:
    EmployeeReliquidation()
        : ProcedureWindow({"Wqrb:LiqEMPV", "CNV EMP CPT CPTV EMPV",
              {"?EMPV:EMPLEADO", "?Button10", "?Movimiento", "?Button9", "?Mensajes", "?Button7", "?Button8",
                  "?Liquidar", "?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Liquidacion de Empleados de Convenios",
            Row("Convenio :", Display(GLO.CONVENIO), Display(CNV.DESCRIPCION, "@s30")),
            Row("Período :", Display(GLO.ANO), Display(GLO.MES), Display(GLO.PRD), "Del", Display(GLO.F_INICIAL), "al",
                Display(GLO.F_FINAL), Display(GLO.F_I), Display(GLO.F_F)),
            Sheet(Tab("Por Empleado",
                Row("Empleado :", Locator("?EMPV:EMPLEADO", "@s20").withTip("Empleado"),
                    Button("?Button10", "Borrar Liquidacion", Icon::Delete)),
                List("?Browse:1",
                    {Column("Procesar", row_.MARCA, "@n1").withMark(row_.MARCA_ICON), {"Empleado", EMPV.EMPLEADO},
                        {"Apellidos y Nombre", NOMBRE}, {"Estado", EMPV.ESTADO}, {"Fecha Inicial", EMPV.F_INI},
                        {"Fecha Final", EMPV.F_FIN}, {"Convenio", EMPV.CONVENIO}})
                    .withTip("Consultando Empleados"))
                      .named("?TAB:1")),
            Group("Consultar",
                Row(Button("?Movimiento", "&Movimiento", Icon::Search), Button("?Button9", "Novedades", Icon::Search),
                    Button("?Mensajes", "Mensa&jes", Icon::Search),
                    Display(EMP.EMPLEADO, "@s12").named("?EMP:EMPLEADO:2")))
                .named("?CONSULTAR"),
            Row(Progress(GLO.REGCPT, 1000), Display(GLO.DSCCPT, "@s35")),
            Buttons(Button("?Button7", "DesMarcar", Icon::Mark), Button("?Button8", "Invertir Marcas", Icon::Mark),
                Button("?Liquidar", "&Liquidar", Icon::Run), HelpButton(), CloseButton()));
    }

    void opened() override {
        browse_.emplace(*this, EMPV,
            Browse::Definition{.filter = "A.CONVENIO = " + FNSQLFMT(GLO.CONVENIO),
                .orders = {{"A.EMPLEADO", "EMPLEADO", "?EMPV:EMPLEADO"}},
                .prepareRow = [this] { prepareRow(); }});
        onRowClicked("?Browse:1", marking([this] { toggleMark(); }));
        on("?Button7", marking([this] { marked_.clear(); }));
        // Toggling row by row inverts the whole list: with only B marked among A, B and C, the
        // result is A and C.
        on("?Button8", marking([this] { browse_->forEachRow([this] { toggleMark(); }); }));
        on("?Liquidar", marking([this] { liquidateMarked(); }));
        on("?Button10", forSelected(Wqrb::DelMLC));
        on("?Movimiento", forSelected(Wqrb::LiqMLC));
        on("?Button9", forSelected(Zqrb::SlcEMPNVNV));
        on("?Mensajes", forSelected(Wqrb::LiqMGLE));
    }

    // The mark is worked out from marked_ as a row is prepared, so it is not lost when the list is
    // read again. This also moves EMP, which therefore cannot be relied on to stay on the
    // highlighted employee.
    void prepareRow() {
        loadEmployee();
        NOMBRE = EMP.fullName();
        row_.mark(marked_.contains(EMPV.EMPLEADO));
    }

    // Pairs a change with a reload of the list, so that no handler can alter the marks and leave
    // the old ones on screen. The change is moved into the returned handler, which outlives this
    // call.
    Handler marking(Handler change) {
        return [this, change = std::move(change)] {
            reload("?Browse:1");
            change();
        };
    }

    // Wraps a procedure that finds its employee in EMPV and EMP. The list is reloaded because the
    // procedure may change what it shows.
    Handler forSelected(void (*procedure)()) {
        return [this, procedure] {
            reload("?Browse:1");
            // A highlighted row that can no longer be read has left the convenio since it was
            // listed. The list is then rebuilt and the procedure is not called.
            if (!browse_->readSelected() && choice("?Browse:1")) {
                message("El empleado ya no pertenece al convenio.", "Atención", MessageIcon::Exclamation);
                return browse_->reset();
            }
            // Preparing rows moves EMP, so it is placed on the selected employee again just before
            // the call.
            loadEmployee();
            procedure();
        };
    }

    /// A blank code is never marked: it would ask the policy for every employee.
    void toggleMark() {
        // erase returns how many codes it removed: 1 means the employee was marked and now is not,
        // 0 that the code has to be added.
        if (marked_.erase(EMPV.EMPLEADO) == 0 && !EMPV.EMPLEADO.empty()) marked_.insert(EMPV.EMPLEADO);
    }

    // Goes through the marks in order of code, not in the order they were made. If 101, 102 and
    // 103 are marked and the calendar turns out closed at 102, only 101 loses its mark.
    void liquidateMarked() {
        const WaitCursor wait;
        // Walks a copy, because erasing from marked_ inside the loop would invalidate the iterator
        // in use.
        for (const std::string& employee : std::set(marked_)) {
            GLO.E_D = employee;
            // An employee who is no longer in the convenio is passed over and keeps the mark.
            if (!EMPV.lookup(GLO.E_D, GLO.CONVENIO)) continue;
            OLIQUIDACNV();
            // The user has been told once; the others keep their marks.
            if (calendarClosed(currentCalendar())) break;
            marked_.erase(employee);
        }
        GLO.REGCPT = GLO.TREG = 0;
    }

    /// By code, so that the marks cover the whole list whatever part of it is on screen.
    std::set<std::string> marked_;
    // Holds the mark of the row being prepared; the Procesar column shows it through this member.
    MarkedRow row_;
    String<40> NOMBRE;
    std::optional<Browse> browse_;
};

const Export exported("Wqrb:LiqEMPV", Export::Window, Wqrb::LiqEMPV);

}  // namespace

void Wqrb::LiqEMPV() {
    EmployeeReliquidation().run();
}

}  // namespace convenios
