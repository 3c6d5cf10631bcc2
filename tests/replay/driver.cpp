/*
 * Replays a script against the desktop program and checks what it shows. A command works the
 * widgets from the driver's own thread or hands a task to the procedure thread, and then the
 * desktop is left to settle. Whatever opens or is asked for meanwhile goes through say into the
 * transcript, which run clears before a command and compares with the expected lines after it.
 * Problems travel as a Failure, to which run adds the command's number. The statement hooks tell
 * the two threads apart, so that the driver's own SQL is neither counted nor disturbed.
 */
#include "driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <iostream>

#include "hands.h"
#include "print/metafile.h"
#include "runtime/files.h"
#include "runtime/record.h"
#include "shell/exports.h"
#include "sql/table.h"
#include "ui/window_manager.h"

namespace convenios::replay {
namespace {

/// The driver's own statements never fail on purpose.
thread_local bool onDriverThread = false;

// A text of several lines becomes one transcript entry, with a visible \n where each break was, so
// that one expected line can match it.
std::string oneLine(const std::string& text) {
    return replaceAll(text, "\n", "\\n");
}

// Turns a failed status into a Failure, which run then reports under the number of the command.
void require(const Status& status) {
    if (status.failed()) throw Failure(status.describe());
}

// The two request globals are answered here, ahead of the lookup, and as single bytes. An unknown
// name is a Failure, so callers can use the result unchecked.
Variable variableNamed(const std::string& name) {
    if (sameText(name, "GlobalRequest")) return {{FieldKind::Byte}, &GlobalRequest};
    if (sameText(name, "GlobalResponse")) return {{FieldKind::Byte}, &GlobalResponse};
    const Variable variable = findVariable(name);
    if (!variable) throw Failure("there is no global or field " + name);
    return variable;
}

// A button matches by the name of its answer, whatever its label says, or by its label without the
// mnemonic. The property is used as an index into the four names, so it must lie from 0 to 3: a
// button with 2 answers to "No" as well as to its own label. Null means that no button matches.
QAbstractButton* buttonFor(const QMessageBox& box, const std::string& text) {
    constexpr std::string_view answers[] = {"OK", "Yes", "No", "Cancel"};
    for (QAbstractButton* button : box.buttons())
        if (answers[button->property(desktop::answerProperty).toInt()] == text ||
            withoutMnemonic(button->text().toStdString()) == text)
            return button;
    return nullptr;
}

}  // namespace

// The flag belongs to the constructing thread, so the driver must be built on the thread that
// later performs the commands; it is set before serving starts.
Driver::Driver(std::string user) : user_(std::move(user)) {
    onDriverThread = true;
    desktop_.startServing();
}

// Closes whatever windows the script left open, from the top one down, and dismisses the desktop
// once none remains.
Driver::~Driver() {
    // Set first, so that windows and questions that appear during the closing add nothing to the
    // transcript or the output.
    silent_ = true;
    desktop_.settle();
    // A form that is being closed asks whether to leave without saving.
    for (bool closing = false; desktop_.top(); desktop_.settle()) {
        // A box is answered with Yes only if the step before closed something other than a box,
        // for then it is that window's question. Closing a form sets closing, the question that
        // follows gets its Yes, and closing falls back to false; a box met at the start is just
        // closed.
        auto* box = qobject_cast<QMessageBox*>(desktop_.top());
        if (QAbstractButton* yes = box && closing ? buttonFor(*box, "Yes") : nullptr)
            yes->click();
        else
            desktop_.top()->close();
        closing = !box;
    }
    desktop_.dismiss();
}

void Driver::run(const std::vector<Command>& script) {
    // One expectation anywhere makes the check apply to the whole script: a command without
    // expected lines must then print nothing. A script with no expectations at all is only run and
    // printed.
    const bool checked = std::ranges::any_of(script, [](const Command& command) { return !command.expected.empty(); });
    for (const Command& command : script) {
        transcript_.clear();
        try {
            perform(command);
            desktop_.settle();
            // Asked once the command has settled, when the procedure is waiting for the user: a
            // transaction open at that point would stay open for as long as the user takes.
            onProcedureThread([] {
                if (sql::transactionOpen()) throw Failure("a transaction is open while the user is awaited");
            });
        } catch (const std::exception& error) {
            // The error is thrown again with the command's number, which the code that raised it
            // does not know.
            throw Failure(error.what(), command.number);
        }
        // Stays outside the try, because a Failure from compare already carries its own number,
        // which may be that of an expected line and not of the command.
        if (checked) compare(command);
    }
}

void Driver::compare(const Command& command) const {
    // Runs to the longer of the two lists, so both a missing and a surplus line are found. With
    // two lines printed and one expected, index 1 reports the second line as not expected.
    for (std::size_t i = 0; i < std::max(transcript_.size(), command.expected.size()); ++i) {
        // Must come before the expected entry is read, since at this index there is none.
        if (i == command.expected.size()) throw Failure("did not expect \"" + transcript_[i] + "\"", command.number);
        const auto& [number, expected] = command.expected[i];
        if (i == transcript_.size()) throw Failure("expected \"" + expected + "\" but nothing came", number);
        if (transcript_[i] != expected)
            throw Failure("expected \"" + expected + "\" but got \"" + transcript_[i] + "\"", number);
    }
}

void Driver::say(const std::string& line) {
    // The clipped line is what gets stored and printed, so expectations have to be written in the
    // clipped form.
    if (!silent_) std::cout << transcript_.emplace_back(clip(line)) << '\n';
}

void Driver::windowOpened(const ui::WindowState& window) {
    // A progress window comes and goes with the work, and leaves no line in the transcript.
    if (!window.progress) say("window " + window.root.text);
}

void Driver::messageOpened(const ui::Message& message, QMessageBox& box) {
    say("message [" + message.caption + "] " + oneLine(message.text));
    if (showsBars_ && box.parentWidget()) {
        std::vector<std::string> bars;
        // A bar with a maximum of 0 has no percentage, and the test also keeps the division below
        // from dividing by zero. The division is whole: 1 of 3 gives 33 %.
        for (const QProgressBar* bar : box.parentWidget()->window()->findChildren<QProgressBar*>())
            if (bar->isVisibleTo(bar->window()) && bar->maximum() > 0)
                bars.push_back(std::to_string(bar->value() * 100 / bar->maximum()) + " %");
        say("bars " + join(bars, " | "));
    }
    // A message with a single choice is acknowledged at once, as nothing is left to decide. One
    // with more choices stays open until the script's answer command.
    if (message.choices.size() == 1) box.buttons().front()->click();
}

void Driver::stopOpened(const std::string& text, QMessageBox& box) {
    say("stop " + oneLine(text));
    // Pressed unasked, so a script sees a stop only as its transcript line and never has to answer
    // it. The box must have an OK button, as the result is not checked.
    buttonFor(box, "OK")->click();
}

void Driver::logOpened(const std::string& text, QWidget& viewer) {
    std::vector<std::string> lines = split(text, '\n');
    // A text that ends in a line break splits into one empty piece too many: "a\nb\n" is to give
    // two lines, not three. Empty lines further up are kept.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (const std::string& line : lines) say("log " + line);
    // One viewer is tracked at a time; the earlier one is closed before the new one takes its
    // place for the log- commands.
    if (log_) log_->close();
    log_ = &viewer;
}

// Presses a button of the open run log and completes the file dialog that it brings up. The entry
// is found by its object name, and a relative file name is taken from the working folder.
void Driver::useLog(const QString& button, const QString& fileEntry, const std::string& file) {
    if (!log_) throw Failure("no run log is open");
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* candidate : log_->findChildren<QAbstractButton*>())
        if (candidate->text() == button) pressed = candidate;
    if (!pressed) throw Failure("the run log has no button " + button.toStdString());
    bool filled = false;
    // The dialog runs its own loop: it is filled in and accepted from within it.
    QTimer::singleShot(100, [&] {
        QWidget* const dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        say("window " + dialog->windowTitle().toStdString());
        for (QLineEdit* entry : dialog->findChildren<QLineEdit*>())
            if (entry->objectName() == fileEntry)
                entry->setText(QDir::current().absoluteFilePath(QString::fromStdString(file)));
        // Queued, so that the dialog ends only after this function has returned to its loop.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        filled = true;
    });
    pressed->click();
    // The flag stays false if no modal dialog was there when the timer fired, or if the click
    // returned before that.
    if (!filled) throw Failure("the run log's " + button.toStdString() + " opened no dialog");
}

/// Opens the run log's file dialog on the working folder, prints its headings and the row of one entry, tells whether
/// every column shows its texts whole, saves a picture of it and cancels it.
void Driver::lookAtSaving(const std::string& entry, const std::string& picture) {
    if (!log_) throw Failure("no run log is open");
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* candidate : log_->findChildren<QAbstractButton*>())
        if (candidate->text() == "&Guardar como…") pressed = candidate;
    if (!pressed) throw Failure("the run log has no button to save it");
    bool looked = false;
    QTimer::singleShot(100, [&] {
        auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        looked = true;
        say("window " + dialog->windowTitle().toStdString());
        dialog->setDirectory(QDir::current());
        auto* const view = dialog->findChild<QTreeView*>("treeView");
        // The detail view is the one with columns and headings, which the rest of this function
        // measures.
        dialog->setViewMode(QFileDialog::Detail);
        QAbstractItemModel* const model = view ? view->model() : nullptr;
        // Searches afresh at each call, since rows are added and moved while the folder loads; -1
        // means that the entry is not there, or that there is no view.
        const auto row = [&] {
            for (int at = 0; model && at < model->rowCount(view->rootIndex()); ++at)
                if (model->index(at, 0, view->rootIndex()).data().toString().toStdString() == entry) return at;
            return -1;
        };
        QElapsedTimer clock;
        // The file dialog's model reads folders in the background, so events are processed until
        // the entry turns up, for three seconds at most. If it never does, no rows are printed,
        // but the picture is still taken.
        clock.start();
        while (row() < 0 && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (row() >= 0) {
            std::vector<std::string> headings, cells;
            bool whole = true;
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                headings.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
                cells.push_back(model->index(row(), column, view->rootIndex()).data().toString().toStdString());
                // Room for the icon of the first column, and the margins of a cell.
                int needed =
                    view->fontMetrics().horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 6;
                for (int at = 0; at < model->rowCount(view->rootIndex()); ++at)
                    needed = std::max(needed, view->fontMetrics().horizontalAdvance(
                                                  model->index(at, column, view->rootIndex()).data().toString()) +
                                                  (column == 0 ? 40 : 6));
                // A single column that is too narrow for its heading or for its widest cell makes
                // the answer "value cut". A name 120 pixels wide needs 160 in the first column and
                // 126 in another.
                whole &= view->header()->sectionSize(column) >= needed;
            }
            say("row " + join(headings, " | "));
            say("row " + join(cells, " | "));
            say(whole ? "value whole" : "value cut");
        }
        dialog->grab().save(QString::fromStdString(picture));
        // Cancels the dialog, so nothing is saved, and is queued for the same reason as the accept
        // in useLog.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    pressed->click();
    if (!looked) throw Failure("the run log's button opened no file dialog");
}

// Runs a task where the procedures run and waits for it. An exception cannot cross threads by
// itself: it is caught there, kept, and thrown again here.
void Driver::onProcedureThread(const std::function<void()>& task) {
    std::exception_ptr failure;
    desktop_.perform([&] {
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // The task and failure are locals held by reference, so the wait has to come before failure is
    // read and before this function returns.
    desktop_.settle();
    if (failure) std::rethrow_exception(failure);
}

void Driver::perform(const Command& command) {
    // Commands other than the log- ones put the run log away first, so that it does not stand over
    // the windows they work on.
    if (log_ && !command.verb.starts_with("log-")) log_->close();
    // These three take the rest of the line as it was written, because splitting it into arguments
    // would lose the spacing inside SQL or a shell command.
    if (command.verb == "sql") return require(sql::session().execute(command.rest));
    if (command.verb == "query") return query(command.rest);
    if (command.verb == "shell") return runShell(command.rest);
    const Arguments arguments = command.arguments();
    // The verbs that need no window are tried first. A known verb with a wrong number of arguments
    // matches neither list and ends in the same Failure as an unknown one.
    if (!performOnSystem(command.verb, arguments) && !performOnWindow(command.verb, arguments))
        throw Failure("there is no command \"" + command.verb + "\" with these arguments");
}

bool Driver::performOnSystem(const std::string& verb, const Arguments& arguments) {
    // Name and count must both match, so one verb can have several forms, such as today with and
    // without a time.
    const auto is = [&](std::string_view name, std::size_t count) { return verb == name && arguments.size() == count; };
    if (is("load", 1)) {
        require(sql::session().connection().runScript(readFile(arguments[0])));
    } else if (is("today", 1) || is("today", 2)) {
        const auto time = Picture("@t4").read(arguments.size() == 2 ? arguments[1] : "");
        if (Date::fromIso(arguments[0]).empty() || !time) throw Failure("that is no date, or no time");
        fixClock(Date::fromIso(arguments[0]), {static_cast<Long>(*time)});
    } else if (verb == "set" && !arguments.empty()) {
        set(arguments[0], join({arguments.begin() + 1, arguments.end()}, " "));
    } else if (is("start", 1)) {
        const Export* const procedure = findExport(arguments[0]);
        if (!procedure) throw Failure("the module exports no " + arguments[0]);
        // Does not wait: run settles the desktop afterwards. The lambda therefore holds a copy of
        // the pointer and no reference to a local.
        desktop_.perform([this, procedure] { startProcedure(*procedure, user_); });
    } else if (is("print", 1)) {
        print(arguments[0]);
    } else if (is("fail", 1) || is("fail", 2)) {
        failOperation(static_cast<int>(toNumber(arguments[0])), arguments.size() == 2 ? arguments[1] : "");
    } else if (is("before", 2)) {
        runBefore(arguments[0], arguments[1]);
    } else if (is("clipboard", 0)) {
        say("value " + QApplication::clipboard()->text().toStdString());
    } else if (is("log-save", 1)) {
        useLog("&Guardar como…", "fileNameEdit", arguments[0]);
    } else if (is("log-print", 1)) {
        // Without a print server the dialog offers only a PDF file, whose name it takes.
        useLog("&Imprimir…", "filename", arguments[0]);
    } else if (is("log-look", 2)) {
        lookAtSaving(arguments[0], arguments[1]);
    } else if (is("log-shot", 1)) {
        if (!log_) throw Failure("no run log is open");
        if (!log_->grab().save(QString::fromStdString(arguments[0]))) throw Failure("could not write " + arguments[0]);
    } else if (verb == "later" && arguments.size() >= 3 && arguments[1] == "click") {
        // For a button that is pressed while the procedure is busy, as during the command that comes next.
        const std::string button = join({arguments.begin() + 2, arguments.end()}, " ");
        // The hands would wait for the procedure: the button is pressed as a user would, without waiting.
        QTimer::singleShot(static_cast<int>(toNumber(arguments[0]) * 1000), [this, button] {
            for (QAbstractButton* candidate : top().findChildren<QAbstractButton*>())
                if (candidate->text().remove('&').toStdString() == button) return candidate->click();
            // Said and not thrown, because by now the command that set the timer has already
            // finished; a checked script still fails on the unexpected line.
            say("no button " + button);
        });
    } else if (is("later", 3) && arguments[1] == "shot") {
        QTimer::singleShot(static_cast<int>(toNumber(arguments[0]) * 1000), [this, file = arguments[2]] {
            if (!top().grab().save(QString::fromStdString(file))) say("could not write " + file);
        });
    } else if (is("later", 2) && arguments[1] == "status") {
        // What the window's status line says while the procedure is busy, as during the command that comes next.
        QTimer::singleShot(static_cast<int>(toNumber(arguments[0]) * 1000), [this] {
            // A status line that is hidden and one that does not exist both give an empty value.
            const QLabel* const line = top().findChild<QLabel*>("?STATUS");
            say("value " + (line && !line->isHidden() ? line->text().toStdString() : ""));
        });
    } else if (is("bars", 1) && (arguments[0] == "on" || arguments[0] == "off")) {
        showsBars_ = arguments[0] == "on";
    } else if (is("lap", 1)) {
        const auto now = std::chrono::steady_clock::now();
        // Goes to the error stream and not through say, as times differ from run to run and would
        // upset the comparison. The exchange makes each lap count from the one before.
        std::cerr << "lap " << arguments[0] << ' '
                  << std::chrono::duration<double>(now - std::exchange(lap_, now)).count() << '\n';
    } else {
        // Not an error yet: perform goes on to the window verbs.
        return false;
    }
    return true;
}

bool Driver::performOnWindow(const std::string& verb, const Arguments& arguments) {
    const auto is = [&](std::string_view name, std::size_t count) { return verb == name && arguments.size() == count; };
    // Everything after the first argument, joined by blanks, so a text of several words needs no
    // quoting. With one argument it is empty, and type then passes an empty text.
    const std::string text = arguments.empty() ? "" : join({arguments.begin() + 1, arguments.end()}, " ");
    if (verb == "type" && !arguments.empty())
        Hands(desktop_).type(arguments[0], text);
    else if (is("check", 2) && (text == "on" || text == "off"))
        Hands(desktop_).check(arguments[0], text == "on");
    else if (verb == "click" && !arguments.empty())
        Hands(desktop_).click(join(arguments, " "));
    else if ((verb == "row" || verb == "double") && arguments.size() >= 2)
        Hands(desktop_).clickRow(arguments[0], text, verb == "double");
    else if (is("state", 1))
        say("value " + Hands(desktop_).state(arguments[0]));
    else if (is("sideways", 1))
        say("value " + Hands(desktop_).sideways(arguments[0]));
    else if (is("status", 0)) {
        const QLabel* const line = top().findChild<QLabel*>("?STATUS");
        say("value " + (line && !line->isHidden() ? line->text().toStdString() : ""));
    } else if (is("default", 0))
        say("value " + Hands(desktop_).drawnDefault());
    else if (is("prompts", 0))
        say("row " + Hands(desktop_).prompts());
    else if (is("mnemonics", 0))
        say("row " + (qobject_cast<QMessageBox*>(&top()) ? answers() : Hands(desktop_).mnemonics()));
    else if (is("headings", 1))
        say("row " + Hands(desktop_).headings(arguments[0]));
    else if (is("pages", 0))
        printPages();
    else if (is("key", 1))
        Hands::press(top(), arguments[0]);
    else if (is("answer", 1))
        answer(arguments[0]);
    else if (is("close", 0))
        top().close();
    else if (is("size", 0))
        say("value " + std::to_string(top().width()) + "x" + std::to_string(top().height()));
    else if (is("shot", 1)) {
        if (!top().grab().save(QString::fromStdString(arguments[0]))) throw Failure("could not write " + arguments[0]);
    } else
        return false;
    return true;
}

// Gives a dialog or throws, so window commands can use the result without a check of their own.
// The reference is good only until that dialog closes.
QDialog& Driver::top() const {
    if (!desktop_.top()) throw Failure("no window is open");
    return *desktop_.top();
}

void Driver::query(const std::string& statement) {
    // A rejected statement throws before the first row; a query without rows prints nothing.
    for (Rows rows = Rows(statement).orThrow(); rows.next();) {
        std::vector<std::string> cells;
        for (int column = 0; column < rows.columns(); ++column) cells.push_back(rows.text(column));
        say("row " + join(cells, " | "));
    }
}

void Driver::set(const std::string& name, const std::string& value) {
    onProcedureThread([&] {
        const Variable variable = variableNamed(name);
        if (variable.type().isText()) return variable.setText(value);
        // Three readings are tried for a field that is not text: a plain number, then an ISO date,
        // which wins over the number if both succeed, and last the picture of the field's type.
        // 2026-01-31 is thus stored as the date's number.
        auto number = parseNumber(value);
        if (const Date iso = Date::fromIso(value); !iso.empty()) number = iso.number;
        if (!number) number = Picture::of(variable.type()).read(value);
        if (!number) throw Failure(name + " cannot hold " + value);
        variable.setNumber(*number);
    });
}

void Driver::print(const std::string& name) {
    std::vector<std::string> lines;
    // Only a procedure's window has controls to look up by name. With a message box on top, a name
    // without "?" is taken as a variable.
    const bool windowOnTop = dynamic_cast<desktop::WindowDialog*>(desktop_.top()) != nullptr;
    if (name.starts_with('?') || (windowOnTop && Hands(desktop_).has(name))) {
        lines = Hands(desktop_).read(name);
    } else {
        onProcedureThread([&] {
            const Variable variable = variableNamed(name);
            // Dates and times are kept as numbers, so they are shown through their picture to be
            // readable in the transcript.
            const bool calendar = variable.type().kind == FieldKind::Date || variable.type().kind == FieldKind::Time;
            lines = {"value " + (calendar ? Picture::of(variable.type()).show(variable) : variable.text())};
        });
    }
    for (const std::string& line : lines) say(line);
}

void Driver::printPages() {
    int number = 0;
    // Pages are numbered from 1 in the order of the preview's items, each of which holds the name
    // of a page file.
    for (const auto& file : Hands(desktop_).only(ui::Control::Kind::Page).items) {
        say("page " + std::to_string(++number));
        for (const auto& line : print::linesOf(print::readPage(file.value))) say("text " + join(line, " | "));
    }
}

/// The texts of the waiting question's buttons, each with its "&".
std::string Driver::answers() const {
    std::vector<std::string> texts;
    for (const QAbstractButton* button : static_cast<QMessageBox&>(top()).buttons())
        texts.push_back(button->text().toStdString());
    return join(texts, " | ");
}

void Driver::answer(const std::string& text) {
    // A window other than a message box on top means that there is nothing to answer, even if a
    // question waits beneath it.
    const auto* box = qobject_cast<QMessageBox*>(&top());
    if (!box) throw Failure("no question is waiting");
    QAbstractButton* const button = buttonFor(*box, text);
    if (!button) throw Failure("the question has no answer " + text);
    button->click();
}

void Driver::failOperation(int number, const std::string& containing) {
    // The hook counts down in its own copy of number. With 2 and "INSERT", the first matching
    // statement leaves 1 and passes, the second reaches 0 and is rejected, and later ones go below
    // 0 and pass. An empty text matches every statement.
    sql::setOperationHook([number, containing](std::string_view statement) mutable {
        const bool counts = !onDriverThread && statement.find(containing) != std::string_view::npos;
        if (!counts || --number != 0) return Status{};
        std::cerr << "failing " << statement << '\n';
        return Status{Status::Rejected, "fallo provocado"};
    });
}

void Driver::runBefore(const std::string& containing, const std::string& command) {
    sql::setOperationHook([containing, command, done = false](std::string_view statement) mutable {
        if (done || onDriverThread || statement.find(containing) == std::string_view::npos) return Status{};
        // Set before the command runs, so that it runs once even if it fails.
        done = true;
        // As another program would, while the procedure waits on this operation.
        return std::system(command.c_str()) == 0 ? Status{} : Status{Status::Rejected, "falló la orden " + command};
    });
}

void Driver::runShell(const std::string& command) {
    std::FILE* const output = popen(command.c_str(), "r");
    if (!output) throw Failure("could not start the shell");
    std::string text;
    // Kept as an int, since as a char the byte 255 could not be told from the end of the output.
    for (int byte = 0; (byte = std::fgetc(output)) != EOF;) text += static_cast<char>(byte);
    // Drops just the final line break, which would otherwise print an empty last line.
    if (text.ends_with('\n')) text.pop_back();
    for (const std::string& line : split(text, '\n')) say("out " + line);
    // The exit status is known only here, after the output has been printed, so a failing command
    // still shows what it wrote.
    if (pclose(output) != 0) throw Failure("the shell command failed");
}

}  // namespace convenios::replay
