/*
 * Keeps a list control in step with a View over one table. The constructor attaches the browse to
 * the window and selects the rows; tab changes, new filters and finished updates all come back
 * through reset(), which reopens the view and reloads the list. Rows reach the screen through the
 * table's shared buffer, so reading one replaces whatever the buffer held. The actions of
 * allowUpdates() run the caller's form on that buffer and then bring the highlight to the saved
 * row.
 */
#include "ui/browse.h"

#include <utility>

#include "ui/messages.h"

namespace convenios::ui {

Browse::Browse(WindowManager& window, FileManager& table, Definition definition)
    : window_(window), view_(table), definition_(std::move(definition)) {
    // At least one sort order must exist, since currentOrder() indexes the vector with at(), which
    // throws on an empty one.
    if (definition_.orders.empty()) definition_.orders.emplace_back();
    window_.attach(definition_.list, *this);
    for (const SortOrder& order : definition_.orders)
        if (!order.locator.empty()) window_.on(order.locator, [this] { typed(window_.eventControl().value); });
    if (definition_.orders.size() > 1)
        window_.on("?CurrentTab", [this] {
            // A row's position under the old order means nothing under the new one, so the
            // highlight returns to the top before the rows are selected again.
            window_.setChoice(definition_.list, 0);
            reset();
        });
    try {
        reset();
    } catch (...) {
        // The window is redrawn under the error's message, when this browse is gone.
        window_.detach(definition_.list);
        throw;
    }
}

Browse::SortOrder& Browse::currentOrder() {
    // With a single order the sheet is not consulted, so such a window needs no "?CurrentTab".
    return definition_.orders.at(definition_.orders.size() > 1 ? window_.currentTab("?CurrentTab") : 0);
}

void Browse::reset() {
    const WaitCursor wait;
    SortOrder& sort = currentOrder();
    // When opening fails, each clause is tried alone against the table to find the one the
    // database rejects. LIMIT 0 has it check the clause without returning rows.
    if (const Status status = view_.open(definition_.filter, sort.order, sort.column); status.failed()) {
        // If the table can be read at all, the fault lies in the filter or else in the order.
        const auto accepts = [&](const std::string& clause) {
            return !Rows("SELECT 1 FROM " + std::string(view_.table().definition().name) + " A " + clause + " LIMIT 0")
                        .failed();
        };
        const bool filterRejected = !isBlank(definition_.filter) && !accepts("WHERE " + definition_.filter);
        const bool orderRejected = !isBlank(sort.order) && !accepts("ORDER BY " + sort.order);
        // The first error stands if even the bare SELECT fails or neither clause is at fault
        // alone. Past this line at least one clause is known to be bad.
        if (!accepts("") || !(filterRejected || orderRejected)) status.orThrow();
        // The bad clause is emptied before its text is shown, so if the user goes on, the
        // reopening below and later resets run without it.
        if (orderRejected) stop(clip(std::exchange(sort.order, {})));
        if (filterRejected) stop(clip(std::exchange(definition_.filter, {})));
        view_.open(definition_.filter, sort.order, sort.column).orThrow();
    }
    window_.reload(definition_.list);
    if (definition_.reloaded) definition_.reloaded(*this);
}

void Browse::setFilter(std::string filter) {
    definition_.filter = std::move(filter);
    window_.setChoice(definition_.list, 0);
    reset();
}

void Browse::highlightBuffer() {
    if (const std::size_t row = view_.positionOfBuffer(); row < size()) window_.setChoice(definition_.list, row);
}

bool Browse::readSelected() {
    if (const auto row = window_.choice(definition_.list)) return read(*row);
    view_.table().clear();
    return false;
}

void Browse::forEachRow(const Handler& take) {
    const ReadCache masterRows;
    for (Rows rows = view_.stream(); rows.next();) {
        if (definition_.prepareRow) definition_.prepareRow();
        take();
    }
}

void Browse::visit(std::size_t first, std::size_t count, const Handler& show) {
    const ReadCache masterRows;
    for (std::size_t row = first; row < first + count; ++row) {
        read(row);
        show();
    }
}

bool Browse::read(std::size_t row) {
    // The preparation runs even when the row was not found, so computed columns are not left over
    // from the row before.
    const bool found = view_.read(row);
    if (definition_.prepareRow) definition_.prepareRow();
    return found;
}

void Browse::typed(std::string_view text) {
    if (!currentOrder().column.empty()) window_.setChoice(definition_.list, view_.locate(text));
}

void Browse::allowUpdates(std::function<Response(Request)> form) {
    form_ = std::move(form);
    struct Action {
        Request request;
        const char *button, *text, *key;
    };
    constexpr Action actions[] = {{Request::Insert, "?Insert", "Insertar", "Insert"},
        {Request::Change, "?Change", "Cambiar", "Ctrl+Enter"}, {Request::Delete, "?Delete", "Borrar", "Delete"}};

    Control& list = window_.control(definition_.list);
    for (const Action& action : actions) {
        const Control& button = window_.control(action.button);
        // The button's state is taken once, here; hiding or disabling it later does not remove the
        // key registered for it.
        if (!button.visible() || !button.enabled()) continue;
        const Handler run = [this, request = action.request] { update(request); };
        window_.on(action.button, run);
        window_.onListKey(definition_.list, action.key, run);
        if (action.request == Request::Change) window_.onRowActivated(definition_.list, action.button);
        list.page.menu.push_back({action.text, action.key});
    }
    // With "?Delete" disabled, for example, two entries were added and 2 < 3 empties the menu,
    // while the keys for inserting and changing stay.
    if (list.page.menu.size() < std::size(actions)) list.page.menu.clear();
}

void Browse::update(Request request) {
    FileManager& table = view_.table();
    if (request == Request::Insert) {
        table.clear();
    } else if (!readSelected()) {
        // A failed read in a list that has rows means the row has gone since it was listed; an
        // empty list just gets refreshed without a message.
        if (size() > 0) message("Otro usuario borró el registro.", "Atención", MessageIcon::Exclamation);
        return reset();
    }
    const bool written = form_(request) == Response::Completed && request != Request::Delete;
    // The saved values are copied before reset(), whose reloading can read other rows into the
    // buffer, and put back afterwards so that highlightBuffer() looks for the saved row.
    const sql::CellRow row = table.values();
    reset();
    if (!written) return;
    table.setValues(row);
    highlightBuffer();
}

}  // namespace convenios::ui
