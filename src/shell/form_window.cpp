#include "shell/form_window.h"

#include "data/table_managers.h"
#include "shell/module.h"
#include "suite/rights.h"

namespace convenios {

bool FormWindow::prepare() {
    // The list that started the form may allow more than the form's own rights do; the form does no more than both.
    const Rights& own = rights();
    const bool allowed = (request() == Request::Insert && own.add) || (request() == Request::Change && own.change) ||
                         (request() == Request::Delete && own.remove);
    if (!allowed && request() == Request::Change) viewOnly();
    if (!allowed && (request() == Request::Insert || request() == Request::Delete)) {
        tellRefused();
        return false;
    }
    if (request() != Request::Delete) return true;
    if (!Form::confirmDeletion()) return false;
    if (const Status status = removeRow(); status.failed())
        errors().report("No se borró el registro. " + status.describe());
    else
        close(Response::Completed);
    return false;
}

void FormWindow::opened() {
    form_.emplace(*this, table_, request(), errors(), definition_);
}

const ErrorClass& FormWindow::errors() const {
    const ErrorClass* const own = relationManagers().at(table_.definition().name).errors;
    return own ? *own : *ModuleErrors;
}

}  // namespace convenios
