/*
 * Lets the user edit the row already in a table's buffer and saves it on "?OK". The controls'
 * variables are matched to the table's fields by address, so typing changes the buffer directly.
 * The values found at construction serve both as the old row for an update and as what cancelling
 * puts back. A refused save leaves the window open, and a successful one also feeds the per-thread
 * history that the history key reads.
 */
#include "ui/form.h"

#include "ui/messages.h"

namespace convenios::ui {
namespace {

/// The last row saved through a form, by table.
thread_local std::map<std::string_view, sql::CellRow> history;

bool writes(Request request) {
    return request == Request::Insert || request == Request::Change;
}

}  // namespace

// The buffer must hold the row, or the cleared record for an insert, before construction, because
// its values are copied here. The window, table and error class are kept by reference and must
// outlive the form.
Form::Form(WindowManager& window, FileManager& table, Request request, const ErrorClass& errors, Definition definition)
    : window_(window),
      table_(table),
      request_(request),
      errors_(errors),
      definition_(std::move(definition)),
      original_(table.values()) {
    window_.on("?OK", [this] { accept(); });
    window_.onCancel([this] { cancel(); });
    window_.onKey(definition_.historyKey, [this] { restoreField(); });
    if (request_ != Request::View) return;
    for (Control* control : window_.controls())
        if (control->variable) control->readOnly = true;
}

bool Form::confirmDeletion() {
    return confirm("¿Desea borrar el registro seleccionado?", "Confirmar");
}

void Form::accept() {
    // Outside inserting and changing, "?OK" writes nothing and closes as Cancelled, so a caller
    // does not take the row for saved.
    if (!writes(request_)) return window_.close(Response::Cancelled);
    // This comes before the required check so that fields it fills in count as given.
    if (definition_.complete) definition_.complete();
    for (const Control* control : window_.controls())
        if (control->required && control->variable.empty()) return refuseBlank(*control);

    const auto save = [this] { return request_ == Request::Insert ? table_.insert() : table_.update(original_); };
    const Status status = definition_.write ? definition_.write(save) : save();
    // A duplicate is reported at the key's entry if the user can change one there; with no such
    // entry it falls through to the general error below.
    if (status.code == Status::Duplicate)
        if (const Control* key = keyField()) return refuse(*key, status.errorText() + ": " + promptOf(*key));
    if (status.failed())
        return errors_.report(
            "No se grabó el registro. " + (status.code == Status::Duplicate ? status.errorText() : status.describe()));
    window_.close(Response::Completed);
    history[table_.definition().name] = table_.values();
    if (request_ == Request::Insert) table_.fetchRowId();
}

/// Names the field that a save needs, by its prompt, and gives it the focus.
void Form::refuseBlank(const Control& field) {
    refuse(field, "Diligencie " + promptOf(field));
}

void Form::refuse(const Control& field, const std::string& text) {
    message(text, "Revise", MessageIcon::Exclamation);
    window_.select(field.name);
}

std::string Form::promptOf(const Control& field) const {
    // Follows the naming that container() gives the label before a field. A prompt of "&Código :"
    // comes out as "Código"; without a prompt the control's own name is used.
    const std::string promptName = field.name + ":Prompt";
    std::string label = window_.has(promptName) ? window_.control(promptName).text : field.name;
    std::erase(label, '&');
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    while (!label.empty() && label.front() == ' ') label.erase(0, 1);
    return label;
}

/// The entry of the first field of the table's first unique key that the form shows and lets the user change.
const Control* Form::keyField() const {
    for (const sql::Key& key : table_.definition().keys) {
        if (!key.unique) continue;
        // Columns are tried in key order, so the earliest editable one wins wherever its control
        // stands in the window.
        for (const std::string_view column : key.columns)
            for (const Control* control : window_.controls())
                if (control->variable && control->variable.address() == table_.field(column).address() &&
                    !control->name.empty() && control->visible() && control->enabled() && !control->readOnly)
                    return control;
    }
    return nullptr;
}

void Form::cancel() {
    if (definition_.asksOnCancel && writes(request_) && !confirm("¿Desea salir sin grabar?", "Cancelar")) return;
    // The buffer is shared with the caller, so the edits are undone there before the window
    // closes.
    table_.setValues(original_);
    window_.close(Response::Cancelled);
}

void Form::restoreField() {
    const Control& control = window_.eventControl();
    if (!control.variable || control.readOnly || !control.enabled()) return;
    const Layout& fields = table_.definition().fields;
    sql::CellRow& saved = history[table_.definition().name];
    // Until a row of this table has been saved on this thread the entry is new and empty, so it is
    // given one cell per field before being indexed.
    saved.resize(fields.size());
    // Starts from the current values and replaces only the focused field's cell, so whatever was
    // typed in the other fields survives.
    sql::CellRow row = table_.values();
    for (std::size_t column = 0; column < fields.size(); ++column)
        if (table_.field(fields[column].name).address() == control.variable.address()) row[column] = saved[column];
    table_.setValues(row);
}

}  // namespace convenios::ui
