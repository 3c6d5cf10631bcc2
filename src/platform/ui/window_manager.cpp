/*
 * Runs a window as a loop on the calling thread: `takeEvents` publishes the window's state, waits
 * for one event and has `take` pass it to its handler, list or cancel action, until `close` has
 * set a response. The thread's open windows form a stack through `topmost` and `below_`, pushed by
 * `open` and popped by `destroy`. A control's index in `controls_` is its id, which events,
 * handlers, keys, lists and the focus share. `loadPages` refreshes the list pages, and `publish`
 * copies the variables' values into the controls and sends the state to the front end.
 */
#include "ui/window_manager.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "sql/session.h"

namespace convenios {

thread_local Request GlobalRequest = Request::None;
thread_local Response GlobalResponse = Response::None;

namespace ui {
namespace {

using Kind = Control::Kind;

constexpr std::chrono::milliseconds displayInterval(50);

thread_local WindowManager* topmost = nullptr;
/// How many windows the thread has opened, to tell a handler that opened one, such as a lookup.
thread_local std::size_t windowsOpened = 0;
thread_local std::string toldStatus;
thread_local std::size_t eventsTaken = 0;

std::string shownValue(const Control& control) {
    if (control.kind == Kind::Drop) return clip(control.variable.text());
    // What can be edited shows its whole text, even when its picture is narrower than its field.
    const bool whole = control.kind != Kind::Display && control.variable.type().isText();
    return whole ? clip(control.variable.string()) : control.picture.show(control.variable);
}

// A control without a variable keeps the text itself. When `readTyped` finds no number in the
// text, the variable keeps its former value.
void store(Control& control, const std::string& text) {
    if (!control.variable)
        control.value = clip(text);
    else if (control.variable.type().isText() && control.picture.kind() == Picture::Kind::Text)
        control.variable.setText(clipView(text));
    else if (control.kind == Kind::Drop)
        control.variable.setText(text);
    else if (const auto number = readTyped(control, text))
        control.variable.setNumber(*number);
}

Cell cellOf(const Column& column) {
    return {column.picture.show(column.variable), column.mark ? static_cast<Long>(column.mark.number()) : NoMark,
        column.colour ? static_cast<Long>(column.colour.number()) : defaultColour};
}

void centrePage(ListPage& page, std::size_t row) {
    // The subtraction cannot wrap below zero: a row nearer the top than half a page gives first
    // row 0. `loadPages` limits the other end.
    page.first = row - std::min(row, ListPage::capacity / 2);
}

}  // namespace

void WindowManager::open(Control layout) {
    static std::atomic<int> opened;
    // This must come before `topmost` changes, as it is the window about to be covered that needs
    // its last update.
    coverCurrent();
    // The counter is shared by all threads, so ids differ between them. They start at 1, which
    // leaves 0 to mean that no window is open.
    state_.id = ++opened;
    ++windowsOpened;
    state_.root = std::move(layout);
    // `controls_` points into the tree of `state_.root`, so the layout has to be in its final
    // place first, and controls must not be added or moved afterwards.
    flatten(state_.root, controls_);
    below_ = std::exchange(topmost, this);
}

void WindowManager::destroy() {
    // Makes a second call harmless, as when the destructor follows an explicit `destroy`.
    if (state_.id == 0) return;
    topmost = below_;
    frontend().close(std::exchange(state_.id, 0));
}

Response WindowManager::takeEvents() {
    while (response_ == Response::None) {
        if (!toldStatus.empty()) state_.status = std::exchange(toldStatus, {});
        loadPages(false);
        publish();
        sql::awaitingUser();
        const Event event = frontend().wait(state_.id);
        ++eventsTaken;
        try {
            take(event);
        } catch (const std::exception& error) {
            // Called within the catch block because the default `takeError` rethrows the current
            // exception with a bare `throw`.
            takeError(error);
        }
    }
    return response_;
}

void WindowManager::on(std::string_view name, Handler handler) {
    handlers_[idOf(name)] = std::move(handler);
}
void WindowManager::onRowClicked(std::string_view list, Handler handler) {
    lists_[idOf(list)].clicked = std::move(handler);
}
void WindowManager::onRowActivated(std::string_view list, Handler handler) {
    lists_[idOf(list)].activated = std::move(handler);
}

void WindowManager::onRowActivated(std::string_view list, std::string_view button) {
    const int pressed = idOf(button);
    control(list).rowButton = controls_[pressed]->name;
    // Going through `take` gives the row the same treatment as a real press: a hidden or disabled
    // button does nothing, and a cancel button cancels.
    onRowActivated(list, [this, pressed] { take({Event::Kind::Pressed, pressed}); });
}

void WindowManager::onKey(const std::string& key, Handler handler) {
    addKey(0, key, std::move(handler));
}
void WindowManager::onListKey(std::string_view list, const std::string& key, Handler handler) {
    addKey(idOf(list), key, std::move(handler));
}

void WindowManager::addKey(int control, const std::string& key, Handler handler) {
    // Registering a key again replaces its handler, but the key is listed on the control just
    // once. Keys for the whole window are listed on control 0.
    if (keys_.insert_or_assign({control, key}, std::move(handler)).second) controls_[control]->keys.push_back(key);
}

bool WindowManager::has(std::string_view name) const {
    return std::ranges::any_of(controls_, [&](const Control* control) { return sameText(control->name, name); });
}

int WindowManager::idOf(std::string_view name) const {
    const auto found =
        std::ranges::find_if(controls_, [&](const Control* control) { return sameText(control->name, name); });
    if (found == controls_.end()) throw std::logic_error("The window has no control " + std::string(name));
    return static_cast<int>(found - controls_.begin());
}

void WindowManager::show(std::string_view name, bool shown) {
    control(name).hidden = !shown;
    // For "?FIRST" this also looks for "?FIRST:Prompt". The nested call then looks for
    // "?FIRST:Prompt:Prompt" and ends there when the window has none.
    if (const std::string prompt = std::string(name) + ":Prompt"; has(prompt)) show(prompt, shown);
}

void WindowManager::show(std::initializer_list<std::string_view> names, bool shown) {
    for (const std::string_view name : names) show(name, shown);
}

void WindowManager::enable(std::string_view name, bool enabled) {
    control(name).disabled = !enabled;
    if (const std::string prompt = std::string(name) + ":Prompt"; has(prompt)) enable(prompt, enabled);
}

void WindowManager::select(std::string_view name) {
    state_.focus = idOf(name);
    // The count lets a repeated request for the same control be noticed, and tells `takeAccepted`
    // that a handler has already placed the focus.
    ++state_.focusRequests;
    frontend().discardInput(state_.id);
}

void WindowManager::attach(std::string_view list, ListSource& source) {
    lists_[idOf(list)].source = &source;
}

std::optional<std::size_t> WindowManager::choice(std::string_view list) {
    const std::size_t size = lists_.at(idOf(list)).source->size();
    if (size == 0) return std::nullopt;
    // The source may have shrunk since the page was loaded: with row 9 selected and 5 rows left,
    // the choice is row 4.
    return std::min(control(list).page.selected, size - 1);
}

void WindowManager::setChoice(std::string_view list, std::size_t row) {
    ListPage& page = control(list).page;
    page.selected = row;
    ++page.moves;
    centrePage(page, row);
    reload(list);
}

void WindowManager::display() {
    const auto now = std::chrono::steady_clock::now();
    // Calls within 50 ms of the last redisplay return at once, without reading lists or polling
    // for events.
    if (now < nextDisplay_) return;
    nextDisplay_ = now + displayInterval;
    loadPages(true);
    publish();
    while (const auto event = state_.progress ? frontend().poll(state_.id) : std::nullopt) take(*event);
}

std::size_t WindowManager::actionNumber() {
    return eventsTaken;
}

WindowManager* WindowManager::current() {
    return topmost;
}

void WindowManager::tell(std::string text) {
    toldStatus = std::move(text);
}

void WindowManager::setStatus(std::string text) {
    state_.status = std::move(text);
    publish();
}

void WindowManager::coverCurrent() {
    if (!topmost) return;
    topmost->loadPages(true);
    topmost->publish();
    frontend().discardInput(topmost->state_.id);
}

/// While the procedure is busy, no table is read for the screen's sake: that would change its record buffers.
void WindowManager::loadPages(bool busy) {
    for (auto& [id, list] : lists_) {
        // A live source is read every time. Another is read just when it is stale and the
        // procedure is not busy, so a reload asked for during work stays pending until the next
        // wait.
        if (!list.source || (!list.source->live() && (busy || !list.stale))) continue;
        Control& control = *controls_[id];
        ListPage& page = control.page;
        page.total = list.source->size();
        // An empty list gives max(0, 1) - 1 = 0, so the unsigned subtraction does not wrap.
        page.selected = std::min(page.selected, std::max<std::size_t>(page.total, 1) - 1);
        const std::size_t count = std::min(page.total, ListPage::capacity);
        // Keeps the page full at the end of the list. When all rows fit, `count` equals the total
        // and the first row becomes 0.
        page.first = std::min(page.first, page.total - count);
        page.rows.clear();
        list.source->visit(page.first, count, [&] {
            auto& cells = page.rows.emplace_back();
            for (const Column& column : control.columns) cells.push_back(cellOf(column));
        });
        list.stale = false;
        if (page.total > 0) list.source->selected(page.selected);
    }
}

void WindowManager::publish() {
    for (Control* control : controls_)
        if (control->variable) control->value = shownValue(*control);
    frontend().show(state_);
}

void WindowManager::take(const Event& event) {
    eventControl_ = event.control;
    if (event.kind == Event::Kind::Pressed) state_.status.clear();
    switch (event.kind) {
        case Event::Kind::Pressed:
        case Event::Kind::Accepted: return takeAccepted(event);
        case Event::Kind::Key: {
            // A key registered for the focused control goes before the same key registered for the
            // whole window. One registered for neither makes `at` throw.
            const auto own = keys_.find({event.control, event.text});
            return (own != keys_.end() ? own->second : keys_.at({0, event.text}))();
        }
        case Event::Kind::Close: return cancel();
        default: return takeListEvent(event);
    }
}

void WindowManager::takeAccepted(const Event& event) {
    Control& control = eventControl();
    // The state is checked as it is now, since an earlier handler may have hidden or disabled the
    // control.
    if (!control.visible() || !control.enabled() || control.readOnly) return;
    // Returns before the handlers are looked up, so one set with `on` for a cancel button does not
    // run; `onCancel` is the place for it.
    if (control.role == Control::Role::Cancel) return cancel();
    if (control.kind != Kind::Button) store(control, event.text);
    const int focusRequests = state_.focusRequests;
    const std::size_t windows = windowsOpened;
    // The handler runs as a copy, so that it may replace its own entry through `on` without
    // destroying the function being run.
    if (const auto found = handlers_.find(event.control); found != handlers_.end()) Handler(found->second)();
    // A second press while a process ran must not run it again.
    if (control.kind == Kind::Button) frontend().discardInput(state_.id);
    // A focus that the handler chose itself stands, and a window that is closing needs none.
    if (focusRequests != state_.focusRequests || response_ != Response::None) return;
    // Or the next Enter would open the list again.
    if (control.role == Control::Role::Lookup) return focusPast(event.control);
    // A field whose code opened a lookup sends the focus on past its own lookup button, as that button would.
    const bool buttonNext =
        event.control + 1 < std::ssize(controls_) && controls_[event.control + 1]->role == Control::Role::Lookup;
    // If field 7 opened a lookup and control 8 is its lookup button, the search starts after 8, so
    // the focus goes to 9 or later.
    if (control.kind != Kind::Button && windows != windowsOpened) focusPast(event.control + (buttonNext ? 1 : 0));
}

/// Gives the focus to the first control after this one that can take it, or leaves it where it is.
void WindowManager::focusPast(int control) {
    std::vector<int> reachable;
    const auto walk = [&](const auto& self, const Control& node) -> void {
        // Returning here leaves out the children too, so nothing inside a hidden or disabled
        // container gets the focus.
        if (!node.visible() || !node.enabled()) return;
        const int id = static_cast<int>(std::ranges::find(controls_, &node) - controls_.begin());
        // The comparison relies on the order of the `Kind` enumerators: those declared before
        // `Entry` never take the focus.
        const bool takesFocus = node.kind >= Kind::Entry && node.kind != Kind::Progress && node.kind != Kind::Page &&
                                node.kind != Kind::Document && !node.readOnly && node.role != Control::Role::Cancel &&
                                node.role != Control::Role::Help;
        if (takesFocus && id > control) reachable.push_back(id);
        for (const Control& child : node.children) self(self, child);
    };
    walk(walk, state_.root);
    if (reachable.empty()) return;
    state_.focus = reachable.front();
    ++state_.focusRequests;
}

void WindowManager::takeListEvent(const Event& event) {
    const auto found = lists_.find(event.control);
    if (found == lists_.end() || !found->second.source) return;
    ListState& list = found->second;
    ListPage& page = eventControl().page;
    // Typed text is handed over before the row check, as it concerns no particular row.
    if (event.kind == Event::Kind::Typed) return list.source->typed(event.text);
    // The list may have become shorter since the front end showed the row.
    if (event.row >= list.source->size()) return;
    if (event.kind == Event::Kind::NeedRows) {
        centrePage(page, event.row);
        // The selection stays as it was. The rows are read by `loadPages` before the next wait.
        list.stale = true;
        return;
    }
    page.selected = event.row;
    // The source learns of the row before the handlers run, so that they can rely on it.
    list.source->selected(event.row);
    if (event.kind == Event::Kind::Clicked && list.clicked) list.clicked();
    if (event.kind == Event::Kind::Activated && list.activated) list.activated();
}

void WindowManager::cancel() {
    // With a handler set, the window stays open unless that handler calls `close`.
    if (cancel_)
        cancel_();
    else
        close(Response::Cancelled);
}

void display() {
    if (topmost) topmost->display();
}

}  // namespace ui
}  // namespace convenios
