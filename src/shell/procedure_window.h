// The pattern of every window procedure: rights, tables, field security, document, lookups and errors.
#pragma once

#include "data/globals.h"
#include "data/tables.h"
#include "shell/exports.h"
#include "suite/selection_lists.h"
#include "suite/support.h"
#include "ui/browse.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {

using namespace ui;

struct Procedure {
    std::string name;
    /// The tables that it holds open, separated by blanks.
    std::string tables;
    /// The controls under field security, in the order in which its editor lists them.
    std::vector<std::string> secured;
};

/// The user's rights for one procedure.
struct Rights {
    bool add = false, change = false, remove = false, view = false;

    /// Without any, the procedure runs but its lookups and forms only show.
    bool any() const { return add || change || remove || view; }

    /// Nothing, once the user has been told, when the user may not run the procedure.
    static std::optional<Rights> check(const std::string& procedure);
};

/// An entry that names a row of another table, with the button that opens that table's selection list.
struct Lookup {
    std::string entry, button;
    FileManager& table;
    /// The key column that the entry holds.
    std::string column;
    void (*list)();
    /// Primes the key's other columns; without it they keep what the buffer holds.
    Handler prime = {};
    /// Runs after the entry or the button, unless the entry's unknown code was left unresolved.
    Handler followUp = {};
};

/// A procedure derives from this, declares its layout and attaches its handlers; `run` does the rest. An exception
/// that leaves a handler is shown to the user, and the window stays open.
class ProcedureWindow : public WindowManager {
public:
    /// Leaves the outcome in GlobalResponse.
    void run();

protected:
    explicit ProcedureWindow(Procedure procedure) : procedure_(std::move(procedure)) {}

    /// After the rights check, before the window exists. False ends the procedure without a window.
    virtual bool prepare() { return true; }
    virtual Control layout() = 0;
    /// The window exists and its field security is applied.
    virtual void opened() {}
    /// Runs whenever `prepare` has run.
    virtual void closed() {}

    const std::string& name() const { return procedure_.name; }
    Request request() const { return request_; }
    const Rights& rights() const { return rights_; }
    /// From now on the window only shows.
    void viewOnly() { request_ = Request::View; }

    /// Starts a selection list or a form: to view only when the user has no rights, and not at all from a window
    /// that was itself opened to view.
    Response start(const Handler& procedure, Request request = Request::Select);
    void lookup(Lookup field);
    /// Shows a message about a control and gives it the focus.
    void refuse(std::string_view control, std::string_view text, std::string_view caption, MessageIcon icon);
    /// Has "?Insert", "?Change" and "?Delete" start `form` on the rows of "?Browse:1". A user with some rights sees
    /// only the buttons of those; one with none sees all three, and they only show the row.
    void offerUpdates(Browse& browse, void (*form)());

    void takeError(const std::exception& error) override;

private:
    void runWindow();
    void editFieldSecurity();

    Procedure procedure_;
    Request request_ = Request::None;
    Rights rights_;
};

/// Translates the window, applies the user's field security to it, and has Alt+F11 and "?Help" show the procedure's
/// document.
void dressWindow(WindowManager& window, const Procedure& procedure, Request request);

/// Registers a procedure's name with the error manager for as long as it runs.
class RunningProcedure {
public:
    explicit RunningProcedure(const std::string& name);
    ~RunningProcedure();
    RunningProcedure(const RunningProcedure&) = delete;
    RunningProcedure& operator=(const RunningProcedure&) = delete;

private:
    std::string caller_;
};

}  // namespace convenios
