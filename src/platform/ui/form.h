// The update form: adds, changes or shows the row in a table's buffer.
#pragma once

#include "runtime/managers.h"
#include "sql/table.h"
#include "ui/window_manager.h"

namespace convenios::ui {

/// Works the window's "?OK", its cancelling and its history key.
class Form {
public:
    struct Definition {
        /// Puts back into the field with the focus what it held in the last row saved on this thread.
        std::string historyKey;
        bool asksOnCancel = false;
        /// Runs at "?OK", before the required controls are checked and the row is written.
        Handler complete = {};
        /// Writes the row through the function given, with whatever must hold around it; by default it just writes.
        std::function<Status(const std::function<Status()>& write)> write = {};
    };

    /// `errors` tells the user of a row that the table refuses; the form then stays open.
    Form(WindowManager& window, FileManager& table, Request request, const ErrorClass& errors, Definition definition);

    /// The question before a row is deleted.
    static bool confirmDeletion();

private:
    void accept();
    void cancel();
    void refuseBlank(const Control& field);
    /// Tells why the save was refused under "Revise" and gives the field the focus.
    void refuse(const Control& field, const std::string& text);
    std::string promptOf(const Control& field) const;
    /// Where a duplicate key is typed.
    const Control* keyField() const;
    void restoreField();

    WindowManager& window_;
    FileManager& table_;
    Request request_;
    const ErrorClass& errors_;
    Definition definition_;
    sql::CellRow original_;
};

}  // namespace convenios::ui
