/*
 * Asks for a convenio and a period and queues the matching calendar, or the period's open
 * calendars of the convenios that fit. The entries are bound to the period globals: opened blanks
 * them, takeCalendar fills month and period from the calendar picked, and accept checks them
 * against CPV and CNV before it queues. Those lookups also load the two buffers from which a
 * queued row takes its state and description. The window closes once a calendar has been added and
 * otherwise stays open.
 */
#include "shell/calendar_picker.h"

#include "suite/states.h"

namespace convenios {
namespace {

/// Queues the calendar of the period globals, described from CNV and CPV. False when it is queued already.
bool AgregarCalendario() {
    if (GLO.QCNV.find<QcnvRow::ByCalendar>(GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD)) return false;
    // CPV and CNV must already hold the rows of this calendar, since only the key comes from the
    // globals.
    GLO.QCNV.addSorted<QcnvRow::ByCalendar>(
        {GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD, CPV.ESTADO, clip(CNV.DESCRIPCION) + " " + clip(CPV.DESCRIPCION)});
    return true;
}

}  // namespace

CalendarPicker::CalendarPicker(Definition definition)
    : ProcedureWindow({definition.procedure, "CNV CPV",
          {"?GLO:CONVENIO", "?CallLookup", "?GLO:ANO", "?GLO:MES", "?GLO:PRD", "?CallLookup:2", "?Button3",
              "?Cancel"}}),
      definition_(std::move(definition)) {}

Control CalendarPicker::layout() {
    return Window(definition_.title, Check(everyConvenio_, "Escoger todos los Convenios ?").named("?LOC:TODOS"),
        Row("Convenio :", Entry(GLO.CONVENIO), LookupButton("?CallLookup")),
        Row("Período :", Entry(GLO.ANO), Entry(GLO.MES), Entry(GLO.PRD), LookupButton("?CallLookup:2")),
        Buttons(DefaultButton("?Button3"), CancelButton()));
}

void CalendarPicker::opened() {
    takePeriod({});
    lookup({"?GLO:CONVENIO", "?CallLookup", CNV, "CONVENIO", definition_.convenioList});
    lookup({"?GLO:ANO", "?CallLookup:2", CPV, "ANO", ZQ1RB::SLCCPVA, {}, [this] { takeCalendar(); }});
    on("?Button3", [this] { accept(); });
}

void CalendarPicker::takeCalendar() {
    if (isBlank(GLO.ANO)) return;
    GLO.MES = CPV.MES;
    GLO.PRD = CPV.PERIODO;
    enable("?GLO:MES", false);
    enable("?GLO:PRD", false);
}

void CalendarPicker::accept() {
    const auto revise = [this](std::string_view text, MessageIcon icon = MessageIcon::Stop) {
        refuse("?GLO:CONVENIO", text, "Revise", icon);
    };
    if (isBlank(GLO.CONVENIO))
        return refuse("?GLO:CONVENIO", "No Indico el Convenio", "Revise Convenio", MessageIcon::Exclamation);
    // The joined text is blank only when all three parts are, so a partly filled period goes on to
    // the CPV lookup.
    if (isBlank(GLO.ANO + GLO.MES + GLO.PRD))
        return refuse("?GLO:ANO", "No Indico Periodo", "Revise periodo", MessageIcon::Exclamation);
    if (!CPV.lookup(GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD)) return revise("Calendario no Ubicado");
    if (!isOpenCalendar(CPV.ESTADO)) return revise("Calendario Cerrado");
    if (!CNV.lookup(GLO.CONVENIO)) return revise("No existe Convenio definido");
    if (!fits()) return revise(definition_.unfitText);

    const std::optional<int> added = everyConvenio_ ? AgregarTodosCalendarios() : AgregarCalendario();
    // A single add turns true into 1 and false into 0. An empty optional, from a rejected
    // statement, meets neither test, so the window stays open without a second message.
    if (added > 0) return close(Response::Cancelled);
    if (added == 0)
        revise(everyConvenio_ ? "No se pudieron matricular Convenios" : "Este Periodo ya se Definio",
            MessageIcon::Exclamation);
}

std::optional<int> CalendarPicker::AgregarTodosCalendarios() const {
    Rows rows =
        CPV.query(" SELECT * FROM CPV  WHERE  CPV.ANO = " + FNSQLFMT(GLO.ANO) + " AND  CPV.MES = " + FNSQLFMT(GLO.MES) +
                  " AND  CPV.PERIODO = " + FNSQLFMT(GLO.PRD) + " AND  " + openCalendar() + " ORDER BY CPV.CONVENIO");
    if (rows.failed()) {
        stop(rows.status().describe());
        return std::nullopt;
    }
    int added = 0;
    while (rows.next()) {
        // AgregarCalendario and the CNV lookup read the global, so it follows the row and ends on
        // the last convenio read.
        GLO.CONVENIO = CPV.CONVENIO;
        // The lookup comes first because the fit test judges the convenio in CNV. Calendars
        // already queued are not counted.
        if (CNV.lookup(GLO.CONVENIO) && fits() && AgregarCalendario()) ++added;
    }
    return added;
}

}  // namespace convenios
