// Runs one window on the procedure's thread: shows its variables, takes its events and calls the handlers.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "runtime/queue.h"
#include "ui/frontend.h"

namespace convenios {

enum class Request : Byte { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };
enum class Response : Byte { None = 0, Completed = 1, Cancelled = 2 };

/// What a procedure is started for, and how it ended.
extern thread_local Request GlobalRequest;
extern thread_local Response GlobalResponse;

namespace ui {

using Handler = std::function<void()>;

/// Where a list's rows come from.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual std::size_t size() const = 0;
    /// Puts each of these rows in turn into the columns' variables and calls `show`.
    virtual void visit(std::size_t first, std::size_t count, const Handler& show) = 0;
    /// Whether the rows are read anew at every redisplay, and not just when the list is reloaded.
    virtual bool live() const { return true; }
    virtual void selected(std::size_t /*row*/) {}
    virtual void typed(std::string_view /*text*/) {}
};

/// Controls are named in any letter case. Naming one that the window lacks is a programming error.
class WindowManager {
public:
    WindowManager() = default;
    explicit WindowManager(Control layout) { open(std::move(layout)); }
    virtual ~WindowManager() { destroy(); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    /// Builds the window. It appears when it first waits or is displayed.
    void open(Control layout);
    /// Takes events until the window is closed.
    Response takeEvents();
    /// Ends `takeEvents` once the running handler returns.
    void close(Response response) { response_ = response; }
    /// None until `close`.
    Response response() const { return response_; }
    /// Takes the window off the screen.
    void destroy();

    /// When a button is pressed, a tab chosen, or a control given a value, which its variable then holds.
    void on(std::string_view name, Handler handler);
    void onKey(const std::string& key, Handler handler);
    /// Instead of closing, cancelled, at a cancel button, Esc or the close box.
    void onCancel(Handler handler) { cancel_ = std::move(handler); }
    /// A key that counts only while the list has the focus.
    void onListKey(std::string_view list, const std::string& key, Handler handler);
    void onRowClicked(std::string_view list, Handler handler);
    void onRowActivated(std::string_view list, Handler handler);
    /// Enter or a double click on a row presses the button, which is drawn as the default while the list has the focus.
    void onRowActivated(std::string_view list, std::string_view button);

    Control& control(std::string_view name) { return *controls_[idOf(name)]; }
    bool has(std::string_view name) const;
    const std::vector<Control*>& controls() const { return controls_; }
    /// The control in which the event being handled took place.
    Control& eventControl() { return *controls_[eventControl_]; }
    void setTitle(std::string title) { state_.root.text = std::move(title); }
    /// Both apply to the control's prompt too.
    void show(std::string_view name, bool shown = true);
    void enable(std::string_view name, bool enabled = true);
    void show(std::initializer_list<std::string_view> names, bool shown);
    /// Gives a control the focus, and forgets any button pressed after leaving it.
    void select(std::string_view name);
    /// Gives the focus to the first control after this one that can take it, as after a lookup button.
    void selectPast(std::string_view name) { focusPast(idOf(name)); }
    /// The 0-based position of a sheet's current tab.
    std::size_t currentTab(std::string_view sheet) { return static_cast<std::size_t>(toNumber(control(sheet).value)); }

    /// The source must outlive the window's events.
    void attach(std::string_view list, ListSource& source);
    void detach(std::string_view list) { lists_.at(idOf(list)).source = nullptr; }
    /// The list's columns show the queue's buffer, which is left as it was.
    template <class Row>
    void attach(std::string_view list, Queue<Row>& queue);
    /// The highlighted row; nothing in an empty list.
    std::optional<std::size_t> choice(std::string_view list);
    void setChoice(std::string_view list, std::size_t row);
    /// Has the list's rows read again.
    void reload(std::string_view list) { lists_.at(idOf(list)).stale = true; }

    /// Makes this a progress window, whose buttons `display` answers while the procedure works.
    void showProgress(bool shown = true) { state_.progress = shown; }
    /// Shows the variables' present values. Cheap enough to call for every row: it acts twenty times a second.
    void display();

    /// The topmost window of the calling thread; null without one.
    static WindowManager* current();
    /// Counts the user's events that the calling thread's windows have taken: what happens between two is one action.
    static std::size_t actionNumber();
    /// What became of something done, such as a mail sent: the next window of the thread to wait for the user shows
    /// it in its status line, until a button of that window is pressed.
    static void tell(std::string text);
    /// Shows the text in the status line now.
    void setStatus(std::string text);
    const std::string& status() const { return state_.status; }
    /// Brings the topmost window up to date before something opens over it.
    static void coverCurrent();

protected:
    /// An exception left a handler. Unless this is overridden, it leaves `takeEvents` too.
    virtual void takeError(const std::exception& /*error*/) { throw; }

private:
    struct ListState {
        ListSource* source = nullptr;
        std::unique_ptr<ListSource> owned;
        Handler clicked, activated;
        bool stale = true;
    };

    template <class Row>
    class QueueSource;

    int idOf(std::string_view name) const;
    void addKey(int control, const std::string& key, Handler handler);
    void loadPages(bool busy);
    void publish();
    void take(const Event& event);
    void takeAccepted(const Event& event);
    void takeListEvent(const Event& event);
    void focusPast(int control);
    void cancel();

    WindowState state_;
    std::vector<Control*> controls_;
    std::map<int, Handler> handlers_;
    /// By the control that must have the focus (0 for any) and the key.
    std::map<std::pair<int, std::string>, Handler> keys_;
    std::map<int, ListState> lists_;
    Handler cancel_;
    WindowManager* below_ = nullptr;
    Response response_ = Response::None;
    int eventControl_ = 0;
    std::chrono::steady_clock::time_point nextDisplay_;
};

template <class Row>
class WindowManager::QueueSource : public ListSource {
public:
    explicit QueueSource(Queue<Row>& queue) : queue_(queue) {}

    std::size_t size() const override { return queue_.size(); }
    void visit(std::size_t first, std::size_t count, const Handler& show) override {
        const Row held = queue_.buffer();
        for (std::size_t row = first; row < first + count; ++row) {
            queue_.buffer() = queue_[row];
            show();
        }
        queue_.buffer() = held;
    }

private:
    Queue<Row>& queue_;
};

template <class Row>
void WindowManager::attach(std::string_view list, Queue<Row>& queue) {
    auto& owned = lists_[idOf(list)].owned = std::make_unique<QueueSource<Row>>(queue);
    attach(list, *owned);
}

/// `display` on the topmost window, if there is one: for long loops that have no window of their own.
void display();

}  // namespace ui
}  // namespace convenios
