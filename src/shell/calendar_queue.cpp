/*
 * Gives windows that process queued calendars their common layout, buttons and checks before a
 * run. The queue in GLO.QCNV is shared with the picker that "?Button4" starts, so what the picker
 * adds is what the list shows. readyToProcess reads CNV and CPV again for each queued row, because
 * a calendar may have changed since it was added, and lets the run start only if nothing had to be
 * dropped.
 */
#include "shell/calendar_queue.h"

#include "shell/progress_area.h"
#include "suite/states.h"

namespace convenios {
namespace {

/// Drops the calendars that are missing, not open or of an unfit convenio, and answers whether there were any.
bool RevisarPeriodos(ConvenioTest fits) {
    // Every read comes first, so that one that fails leaves the queue whole.
    std::vector<const QcnvRow*> unfit;
    for (const QcnvRow& row : GLO.QCNV) {
        // The lookup must precede the fit test, which reads the CNV buffer it fills.
        const bool convenio = CNV.lookup(row.CONVENIO) && (!fits || fits());
        const bool open = CPV.lookup(row.CONVENIO, row.ANO, row.MES, row.PERIODO) && isOpenCalendar(CPV.ESTADO);
        if (!convenio || !open) unfit.push_back(&row);
    }
    // Rows are matched by address, not content, so the queue must not change between the loop and
    // this call.
    return GLO.QCNV.removeIf([&](const QcnvRow& row) { return std::ranges::count(unfit, &row) > 0; }) > 0;
}

Control queueList() {
    QcnvRow& row = GLO.QCNV;
    return List("?LIST1",
        {{"Convenio", row.CONVENIO}, Column("Año", row.ANO).under("Período"), Column("Mes", row.MES).under("Período"),
            Column("Período", row.PERIODO).under("Período"), {"Estado", row.ESTADO}, {"Descripción", row.DESCRIPCION}});
}

}  // namespace

// An empty row blanks all four globals, which is how the picker resets its entries.
void takePeriod(const QcnvRow& calendar) {
    GLO.CONVENIO = calendar.CONVENIO;
    GLO.ANO = calendar.ANO;
    GLO.MES = calendar.MES;
    GLO.PRD = calendar.PERIODO;
}

Control CalendarQueueWindow::queueLayout(
    std::string title, Control generalTab, std::string insertText, std::vector<Control> queueButtons) {
    queueButtons.insert(queueButtons.begin(),
        {Button("?Button4", std::move(insertText), Icon::Add), Button("?Button5", "Borrar Periodos", Icon::Delete)});
    return Window(std::move(title), Sheet(std::move(generalTab).named("?TAB:1")),
        Sheet(Tab("Proceso", container(Control::Kind::Row, {}, std::move(queueButtons)), queueList()).named("?TAB2"))
            .named("?SHEET2"),
        ProgressArea(), Buttons(DefaultButton("?Ok"), HelpButton(), CloseButton("?Cancel")));
}

void CalendarQueueWindow::opened() {
    // Nothing that an earlier process left shows in a window that opens.
    LimpiarProgreso();
    attach("?LIST1", GLO.QCNV);
    on("?Button4", picker_);
    on("?Button5", [this] {
        // Without a highlighted row there is nothing to remove.
        if (const auto row = choice("?LIST1")) GLO.QCNV.remove(*row);
    });
}

bool CalendarQueueWindow::requireCalendars(std::string_view caption) {
    if (GLO.QCNV.empty()) message("Diligencie campos de la Pantalla", caption, MessageIcon::Stop);
    return !GLO.QCNV.empty();
}

bool CalendarQueueWindow::readyToProcess(ConvenioTest fits) {
    if (!requireCalendars("Revise")) return false;
    // The run is refused even if good calendars remain, so the user sees the shortened list before
    // starting again.
    if (RevisarPeriodos(fits)) {
        message("Revise Periodos ", "Revise", MessageIcon::Stop);
        return false;
    }
    select("?Cancel");
    // The queue still has rows here, since both an empty queue and a removal have returned above.
    return GLO.QCNV.get(choice("?LIST1").value());
}

}  // namespace convenios
