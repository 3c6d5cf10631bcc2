// Runs a scenario's commands and keeps its transcript.
#pragma once

#include <QPointer>
#include <chrono>

#include "desktop/desktop.h"
#include "script.h"

namespace convenios::replay {

class Driver : private desktop::Observer {
public:
    explicit Driver(std::string user);
    /// Closes what is still open.
    ~Driver() override;

    /// Throws Failure, with its line, at the first command or expectation that fails.
    void run(const std::vector<Command>& script);

private:
    using Arguments = std::vector<std::string>;

    void windowOpened(const ui::WindowState& window) override;
    void messageOpened(const ui::Message& message, QMessageBox& box) override;
    void stopOpened(const std::string& text, QMessageBox& box) override;
    void logOpened(const std::string& text, QWidget& viewer) override;

    void perform(const Command& command);
    bool performOnWindow(const std::string& verb, const Arguments& arguments);
    bool performOnSystem(const std::string& verb, const Arguments& arguments);
    void compare(const Command& command) const;
    void say(const std::string& line);
    /// Runs the task on the procedure's thread and waits for it.
    void onProcedureThread(const std::function<void()>& task);

    void query(const std::string& statement);
    void set(const std::string& name, const std::string& value);
    void print(const std::string& name);
    void printPages();
    void answer(const std::string& text);
    std::string answers() const;
    void failOperation(int number, const std::string& containing);
    void runBefore(const std::string& containing, const std::string& command);
    void runShell(const std::string& command);
    /// Presses the run log's button, gives the file name to the entry of that name in the dialog that opens, and
    /// accepts it.
    void lookAtSaving(const std::string& entry, const std::string& picture);
    void useLog(const QString& button, const QString& fileEntry, const std::string& file);
    QDialog& top() const;

    std::string user_;
    desktop::Desktop desktop_{nullptr, this};
    std::vector<std::string> transcript_;
    /// The run log opened last, open until a command other than those for it.
    QPointer<QWidget> log_;
    bool silent_ = false;
    /// Whether a message also tells where the bars of the window under it stand.
    bool showsBars_ = false;
    std::chrono::steady_clock::time_point lap_ = std::chrono::steady_clock::now();
};

}  // namespace convenios::replay
