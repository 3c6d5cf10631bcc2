/*
 * Runs a window procedure from the rights check to its outcome, and gives derived windows their
 * lookups, child procedures and update buttons. `run` checks rights, opens the tables and hands
 * over to `runWindow`, which builds the window, applies field security and takes events.
 * Procedures pass requests and outcomes through GlobalRequest and GlobalResponse, so each one is
 * read and reset at fixed points.
 */
#include "shell/procedure_window.h"

#include <optional>

#include <utility>

#include "data/table_managers.h"
#include "shell/module.h"
#include "suite/dialogs.h"
#include "suite/rights.h"

namespace convenios {
namespace {

Control::Denial denialOf(const std::string& code, Request request) {
    // "1D" or "1d" disables the control and any other code that starts with 1 hides it. A code
    // that starts with 2 disables it only in a Change request, unless a blank follows: "2X" denies
    // under Change and does nothing under Insert. An empty code denies nothing.
    if (code[0] == '1') return upper(code) == "1D" ? Control::Denial::Disabled : Control::Denial::Hidden;
    return code[0] == '2' && request == Request::Change && code[1] != ' ' ? Control::Denial::Disabled
                                                                          : Control::Denial::None;
}

}  // namespace

std::optional<Rights> Rights::check(const std::string& procedure) {
    KHD.PROCESO = procedure;
    if (!O_VERIFI(KHD.USUARIO, KHD.APLICACION, procedure)) {
        tellRefused();
        return std::nullopt;
    }
    // The flags are copied out of KHD, so this window keeps its own when a procedure that it
    // starts is checked in turn.
    return Rights{KHD.A_ADI != 0, KHD.A_MOD != 0, KHD.A_BOR != 0, KHD.A_VERONLY != 0};
}

RunningProcedure::RunningProcedure(const std::string& name) : caller_(ModuleErrors->procedureName()) {
    ModuleErrors->SetProcedureName(name);
}

RunningProcedure::~RunningProcedure() {
    ModuleErrors->SetProcedureName(caller_);
}

void dressWindow(WindowManager& window, const Procedure& procedure, Request request) {
    for (Control* control : window.controls()) control->text = ModuleTranslator.translate(control->text);

    const bool restricted = LEERSPR(KHD.APLICACION, procedure.name) == "1";
    for (const std::string& name : procedure.secured) {
        Control& control = window.control(name);
        if (restricted) control.denial = denialOf(LEERSCC(KHD.APLICACION, procedure.name, name, KHD.GRUPO), request);
    }

    const Handler showDocument = [name = procedure.name] {
        O_TRAERTF(OCHGCAMPO(name, ":", "_"), KHD.APLICACION, "ZQRB", name);
    };
    window.onKey("Alt+F11", showDocument);
    if (window.has("?Help")) window.on("?Help", showDocument);
}

void ProcedureWindow::run() {
    const RunningProcedure running(name());
    // The request is taken and cleared at once, so that a procedure started from here without one
    // does not inherit it.
    request_ = std::exchange(GlobalRequest, Request::None);
    GlobalResponse = Response::None;
    try {
        if (const auto granted = Rights::check(name())) {
            rights_ = *granted;
            const OpenTables tables(procedure_.tables);
            runWindow();
        }
    } catch (const std::exception& error) {
        takeError(error);
    }
    destroy();
    // Set last, because procedures started from this window have written their own outcomes here
    // meanwhile. Whatever is not Completed counts as Cancelled.
    GlobalResponse = response() == Response::Completed ? Response::Completed : Response::Cancelled;
}

void ProcedureWindow::runWindow() {
    if (prepare()) {
        open(layout());
        // Security needs the controls that `open` creates, and comes before `opened`, which may
        // rely on it.
        dressWindow(*this, procedure_, request_);
        onKey("Alt+F12", [this] { editFieldSecurity(); });
        opened();
        takeEvents();
    }
    // Reached also when `prepare` refused and no window was opened.
    closed();
}

/// A lost server ends every window that the action had open: the user is told of it once.
void ProcedureWindow::takeError(const std::exception& error) {
    // Holds the action in which this thread last reported a lost server. If action 7 fails in an
    // inner window, that window stores 7 and reports; an outer window then finds 7 already there
    // and stays silent. The case is recognised by the wording of the message, so that text must
    // keep the phrase sought here.
    thread_local std::optional<std::size_t> serverLostAt;
    const bool serverLost = std::string_view(error.what()).find("conexión con el servidor") != std::string_view::npos;
    if (serverLost && std::exchange(serverLostAt, WindowManager::actionNumber()) == WindowManager::actionNumber())
        return;
    ModuleErrors->report(error.what());
}

void ProcedureWindow::editFieldSecurity() {
    const Answer answer = ask("Define Seguridad en ZQRB| para el Procedimiento :| ? " + name(),
        "ZQRB VERSION " + KHD.CNFOPCION, {{Answer::Yes}, {Answer::Cancel}}, Answer::Cancel, MessageIcon::Exclamation);
    if (answer != Answer::Yes) return;
    KHD.PROCESO = name();
    if (O_VERIFI(KHD.USUARIO, KHD.APLICACION, "KHD045")) KHD045(procedure_.secured);
}

Response ProcedureWindow::start(const Handler& procedure, Request request) {
    if (request_ == Request::View) return Response::Cancelled;
    GlobalRequest = rights_.any() ? request : Request::View;
    procedure();
    // Clears the request for a procedure that did not take it itself.
    GlobalRequest = Request::None;
    return GlobalResponse;
}

void ProcedureWindow::lookup(Lookup field) {
    // `typed` is true from the entry and false from the button, which skips the fetch and goes
    // straight to the list. A blank entry that is not required needs no row. `prime` runs before
    // the code is set, so the entry's value prevails in the key column. Cancelling the list after
    // an unknown code returns the focus to the entry and skips the follow-up; cancelling it from
    // the button does not.
    const auto resolve = [this, field](bool typed) {
        const Control& entry = control(field.entry);
        if (!typed || !entry.variable.empty() || entry.required) {
            if (field.prime) field.prime();
            const Variable code = field.table.field(field.column);
            code.set(entry.variable);
            if (!typed || !field.table.fetch()) {
                if (start(field.list) == Response::Completed)
                    entry.variable.set(code);
                else if (typed)
                    return select(field.entry);
            }
        }
        if (field.followUp) field.followUp();
    };
    on(field.entry, [resolve] { resolve(true); });
    on(field.button, [resolve] { resolve(false); });
}

void ProcedureWindow::refuse(
    std::string_view control, std::string_view text, std::string_view caption, MessageIcon icon) {
    message(text, caption, icon);
    select(control);
}

void ProcedureWindow::offerUpdates(Browse& browse, void (*form)()) {
    // With only the change right, Insert and Delete disappear. With the view right alone, all
    // three do, since `any` is then true.
    show("?Insert", rights_.add || !rights_.any());
    show("?Change", rights_.change || !rights_.any());
    show("?Delete", rights_.remove || !rights_.any());
    browse.allowUpdates([this, form](Request request) { return start(form, request); });
    if (!rights_.any()) control("?Browse:1").page.menu.clear();
}

}  // namespace convenios
