// The pattern of a window procedure that adds, changes, deletes or shows the row in a table's buffer.
#pragma once

#include "shell/procedure_window.h"
#include "ui/form.h"

namespace convenios {

/// A delete request asks one question and shows no window.
class FormWindow : public ProcedureWindow {
protected:
    FormWindow(Procedure procedure, FileManager& table, Form::Definition definition)
        : ProcedureWindow(std::move(procedure)), table_(table), definition_(std::move(definition)) {}

    /// An override calls these.
    bool prepare() override;
    void opened() override;

    /// Deletes the row, once the user has confirmed.
    virtual Status removeRow() { return table_.remove(); }
    /// Every write of the form, the deletion included, goes through this.
    virtual Status writeRow(const std::function<Status()>& write) { return write(); }

private:
    const ErrorClass& errors() const;

    FileManager& table_;
    Form::Definition definition_;
    std::optional<Form> form_;
};

}  // namespace convenios
