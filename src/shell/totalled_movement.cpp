/*
 * Shows a period's movement rows in a list and keeps their totals beneath it. The browse that open
 * builds calls back into this object: a prepared row is split into earning or deduction, and after
 * a reload addUp sums those shares into the fields that sheet displays. The object must therefore
 * stay in place while the browse lives.
 */
#include "shell/totalled_movement.h"

#include "data/tables.h"
#include "shell/statements.h"
#include "suite/support.h"
#include "ui/layout.h"

namespace convenios {

using namespace ui;

Control TotalledMovement::sheet(std::string tab, std::vector<Column> columns) {
    columns.insert(
        columns.end(), {{"Año", MLC.ANO}, {"Mes", MLC.MES}, {"Periodo", MLC.PERIODO}, {"Horas", MLC.HORAS, "@n9.2"},
                           {"Valor", MLC.VALOR, "@n13.2"}, {"Consecutivo", MLC.CNS}});
    return Sheet(Tab(std::move(tab),
        List("?Browse:1", std::move(columns)).withTip("Consultando Liquidación del Periodo"),
        Row("Totales .....................................", "Horas :", Display(TTLHRS, "@n10.2").named("?LOC:TTLHRS"),
            "Devengados :", Display(TTLDVG, "@n12").named("?LOC:TTLDVG"),
            "Deducciones :", Display(TTLDED, "@n12").named("?LOC:TTLDED")),
        Row("Neto ...............................................................",
            Display(TTLNET, "@n-12").named("?LOC:TTLNET"))));
}

Browse& TotalledMovement::open(WindowManager& window, std::string_view column, std::string_view code,
    Browse::SortOrder order, Handler prepareRow) {
    // prepareRow goes first because splitRow reads the concept that it leaves in CPT.
    const Handler prepareAndSplit = [this, prepareRow = std::move(prepareRow)] {
        prepareRow();
        splitRow();
    };
    return browse_.emplace(window, MLC,
        Browse::Definition{.filter = periodCondition() + " AND  " + std::string(column) + " = " + FNSQLFMT(code),
            .orders = {std::move(order)},
            .prepareRow = prepareAndSplit,
            .reloaded = [this, &window](Browse& browse) { addUp(browse, window); }});
}

void TotalledMovement::splitRow() {
    // An earning of 8 hours and 100 gives 8, 100 and 0; a deduction of 30 gives 0, 0 and 30, so
    // its hours stay out of the totals.
    HRSDVG = CPT.isEarning() ? MLC.HORAS : 0;
    VLRDVG = CPT.isEarning() ? MLC.VALOR : 0;
    VLRDED = CPT.isEarning() ? 0 : MLC.VALOR;
}

/// A read that fails half-way leaves the totals as they were.
void TotalledMovement::addUp(Browse& browse, WindowManager& window) {
    Decimal<2> hours;
    Decimal<0> earnings, deductions;
    browse.forEachRow([&] {
        hours += HRSDVG;
        earnings += VLRDVG;
        deductions += VLRDED;
    });
    TTLHRS = hours;
    TTLDVG = earnings;
    TTLDED = deductions;
    TTLNET = earnings - deductions;
    // A net of exactly zero is red too.
    window.control("?LOC:TTLNET").colour = TTLNET > 0 ? defaultColour : red;
}

}  // namespace convenios
