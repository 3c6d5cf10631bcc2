#include "shell/form_window.h"

#include "data/table_managers.h"
#include "shell/module.h"

namespace convenios {

bool FormWindow::prepare() {
    if (request() != Request::Delete) return true;
    if (!Form::confirmDeletion()) return false;
    if (const Status status = writeRow([this] { return removeRow(); }); status.failed())
        errors().report("No se borró el registro. " + status.describe());
    else
        close(Response::Completed);
    return false;
}

void FormWindow::opened() {
    if (!definition_.write)
        definition_.write = [this](const std::function<Status()>& write) { return writeRow(write); };
    form_.emplace(*this, table_, request(), errors(), definition_);
}

const ErrorClass& FormWindow::errors() const {
    const ErrorClass* const own = relationManagers().at(table_.definition().name).errors;
    return own ? *own : *ModuleErrors;
}

}  // namespace convenios
