/*
 * Turns the movement row in the MLC buffer into hours, earnings and deductions, and totals them
 * over a browse. `splitRow` leaves one row's share in the public members, `addUp` reads them for
 * every row it visits, and `layout` shows the private totals. CPT has to hold the row's concept
 * before `splitRow` runs.
 */
#include "shell/movement_totals.h"

#include "data/tables.h"
#include "ui/layout.h"

namespace convenios {

using namespace ui;

void MovementTotals::splitRow() {
    HRSDVG = CPT.isEarning() ? MLC.HORAS : 0;
    VLRDVG = CPT.isEarning() ? MLC.VALOR : 0;
    VLRDED = CPT.isEarning() ? 0 : MLC.VALOR;
}

void MovementTotals::addUp(Browse& browse, WindowManager& window) {
    // Fresh locals keep a second call from adding to the totals of the first.
    Decimal<2> hours;
    Decimal<0> earnings, deductions;
    browse.forEachRow([&] {
        hours += HRSDVG;
        earnings += VLRDVG;
        deductions += VLRDED;
    });
    hours_ = hours;
    earnings_ = earnings;
    deductions_ = deductions;
    net_ = earnings - deductions;
    // A net of exactly zero is red too: 800 earned and 800 deducted leave 0, which is not above 0.
    window.control("?LOC:TTLNET").colour = net_ > 0 ? defaultColour : red;
}

Control MovementTotals::layout() {
    return Stack(
        Row("Totales .....................................", "Horas", Display(hours_, "@n10.2").named("?LOC:TTLHRS"),
            "Devengados", Display(earnings_, "@n12").named("?LOC:TTLDVG"), "Deducciones",
            Display(deductions_, "@n12").named("?LOC:TTLDED")),
        Row("Neto ...............................................................",
            Display(net_, "@n-12").named("?LOC:TTLNET")));
}

}  // namespace convenios
