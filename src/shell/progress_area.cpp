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
            Display(GLO.HRAINI, "@t6b"), "Fin :", Display(GLO.HRAFNL, "@t6b"), Display(GLO.VARIABLE, "@n8b"),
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
    constexpr Long day = 24 * 60 * 60 * 100;
    GLO.HRAFNL = timeOfDay();
    GLO.HRATTL = {(GLO.HRAFNL.number - GLO.HRAINI.number + day) % day};
}

}  // namespace convenios
