// The Qt front end. Widgets live on the GUI thread; a procedure runs on its own and blocks for its next event.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "desktop/page_painter.h"
#include "ui/frontend.h"

namespace convenios::desktop {

/// Gives the running QApplication the program's name, style and language.
void configureApplication();

/// Told, on the GUI thread, of whatever opens.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void windowOpened(const ui::WindowState& window) = 0;
    virtual void messageOpened(const ui::Message& message, QMessageBox& box) = 0;
    virtual void stopOpened(const std::string& text, QMessageBox& box) = 0;
    virtual void logOpened(const std::string& text, QWidget& viewer) = 0;
};

/// The property of a message box's button that holds its ui::Answer.
inline constexpr const char* answerProperty = "answer";

class Desktop : public QObject, private ui::Frontend {
public:
    /// The first window of a procedure opens over `home`.
    explicit Desktop(QWidget* home = nullptr, Observer* observer = nullptr);
    ~Desktop() override;

    /// Runs `work` on a new thread, and then `finished` on the GUI thread. One at a time.
    void start(std::function<void()> work, std::function<void()> finished = {});
    bool running() const { return thread_.joinable(); }

    /// Starts a thread that only runs the tasks given to `perform`, until `dismiss`.
    void startServing();
    /// Has the procedure's thread run the task as soon as it waits.
    void perform(std::function<void()> task);
    void dismiss();

    /// Runs the GUI until the procedure waits for the user, or has ended.
    void settle();
    /// The topmost window or message box; null without one.
    QDialog* top() const { return stack_.empty() ? nullptr : stack_.back().second; }

private:
    void show(const ui::WindowState& window) override;
    void close(int window) override;
    ui::Event wait(int window) override;
    std::optional<ui::Event> poll(int window) override;
    void discardInput(int window) override;
    ui::Answer ask(const ui::Message& message) override;
    void stop(const std::string& text) override;
    void setClipboard(const std::string& text) override;
    void setWaitCursor(bool shown) override;
    int openFile(const std::string& path) override;

    void onGuiThread(std::function<void()> action);
    /// With the mutex held.
    void postToGui(std::function<void()> action);
    void customEvent(QEvent* event) override;
    void deliver(int window, ui::Event event);
    ui::Answer runMessageBox(const ui::Message& message, const std::function<void(QMessageBox&)>& opened);
    void push(int id, QDialog* dialog);
    void updateCursor();
    bool idle();

    PrintDevice printDevice_;

    // The GUI thread's.
    QWidget* home_;
    Observer* observer_;
    std::thread thread_;
    std::vector<std::pair<int, QDialog*>> stack_;
    bool waitCursor_ = false;

    // Shared, under the mutex.
    std::mutex mutex_;
    std::condition_variable woken_;
    std::map<int, std::deque<ui::Event>> events_;
    std::deque<std::function<void()>> tasks_, guiActions_;
    bool waiting_ = false;
    /// Message boxes count down from -1, windows up from 1.
    int lastBox_ = 0;
};

}  // namespace convenios::desktop
