/*
 * Lays out the progress globals and updates them for a long process. `LimpiarProgreso` empties
 * them before a run, `moveBars` sets both bars, and `noteElapsedTime` works out the duration from
 * GLO.HRAINI, which must hold the start by then.
 */
#include "shell/progress_area.h"

#include "data/globals.h"
#include "ui/layout.h"
#include "ui/window_manager.h"

namespace convenios {

using namespace ui;

Control ProgressArea() {
    return Group("",
        Row(Stack(Display(GLO.NMBEMP, "@s35"), Progress(GLO.TREG, 1000)),
            Stack(Display(GLO.DSCCPT, "@s35"), Progress(GLO.REGCPT, 1000))),
        Row(Label("Tiempo de Proceso :").named("?STRING6"), Display(GLO.HRATTL, "@t4_b"), "Inicio :",
            Display(GLO.HRAINI, "@t4b"), "Fin :", Display(GLO.HRAFNL, "@t4b"), Display(GLO.VARIABLE, "@n8b"),
            Display(GLO.HORAS, "@n8b"), Display(GLO.VALORES, "@n9b"), Display(GLO.NUMERO, "@t4_b")));
}

void LimpiarProgreso() {
    GLO.NMBEMP = GLO.DSCCPT = "";
    GLO.TREG = GLO.REGCPT = GLO.VARIABLE = GLO.NUMERO = 0;
    GLO.HRAINI = GLO.HRAFNL = GLO.HRATTL = {};
    GLO.HORAS = GLO.VALORES = 0;
    display();
}

void noteElapsedTime() {
    // A day in hundredths of a second. Adding it before the remainder carries a run over midnight:
    // from 8639901 to 201 gives 300, stored as 301, three seconds. A run of a full day starts
    // again from zero.
    constexpr Long day = 24 * 60 * 60 * 100;
    GLO.HRAFNL = timeOfDay();
    // A time is counted from 1 at midnight: the time that far past midnight shows the duration.
    GLO.HRATTL = {(GLO.HRAFNL.number - GLO.HRAINI.number + day) % day + 1};
}

void moveBars(double done, double total, double part, double whole) {
    // The bars run to 1000, so 25 of 200 gives 125; the fraction is cut off.
    const auto share = [](double of, double in) { return static_cast<Long>(divideOrZero(of * 1000, in)); };
    GLO.TREG = share(done, total);
    GLO.REGCPT = share(part, whole);
    display();
}

}  // namespace convenios
