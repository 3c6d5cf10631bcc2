/*
 * Lets a procedure on its own thread open windows, message boxes and logs that live on the GUI
 * thread. What the procedure asks for is queued in `guiActions_` and run one by one by
 * `customEvent`; what the user does comes back through `deliver` into a queue for the window
 * concerned, from which `wait` and `poll` take it. `waiting_` tells whether the procedure sleeps,
 * and so decides both the cursor and when `settle` may return. The style, palette and language
 * come from `configureApplication`, which needs the application to exist.
 */
#include "desktop/desktop.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

#include "desktop/icons.h"
#include "desktop/mnemonics.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_text.h"
#include "desktop/window_dialog.h"
#include "runtime/files.h"

namespace convenios::desktop {
namespace {

/// The id under which a serving thread waits.
constexpr int noWindow = 0;

// `openFile` returns these as a plain int, to which an unscoped enumeration converts without a
// cast.
enum ShellResult { FileNotFound = 2, SharingViolation = 5, Opened = 33 };

/// A box ignores any minimum size but that of its layout.
void makeRoomForTitle(QMessageBox& box) {
    // The spacer has no height and takes a row of its own below the others, so it can only widen
    // the box.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box), 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
}

QMessageBox* buildMessageBox(const ui::Message& message, QWidget* parent) {
    // This table and the next are indexed by the value of an enumerator, so they must keep the
    // order of ui::MessageIcon and ui::Answer.
    constexpr QMessageBox::Icon icons[] = {
        QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Question};
    constexpr const char* usualTexts[] = {"&Aceptar", "&Sí", "&No", "&Cancelar"};
    auto* box = new QMessageBox(
        icons[static_cast<int>(message.icon)], qt(message.caption), qt(message.text), QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A title bar would cut a long caption, and some captions carry a path or an error.
    if (length(message.caption) > 48)
        box->setInformativeText(qt(trim(message.caption)));
    else
        makeRoomForTitle(*box);
    std::vector<QString> texts;
    for (const auto& choice : message.choices)
        texts.push_back(qt(choice.text.empty() ? usualTexts[static_cast<int>(choice.answer)] : choice.text));
    // The result must keep the number and order of the texts, since the loop pairs them with the
    // choices by index.
    texts = withLetters(texts);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const auto& choice = message.choices[index];
        QPushButton* const button = box->addButton(texts[index], QMessageBox::ActionRole);
        // A button with its own text has no standard code to give back, so it carries its answer,
        // which `runMessageBox` reads when the box finishes.
        button->setProperty(answerProperty, static_cast<int>(choice.answer));
        if (choice.answer == message.preferred) box->setDefaultButton(button);
        // Each turn replaces the one before, so the last choice is what Escape gives: of Sí, No
        // and Cancelar, it is Cancelar.
        box->setEscapeButton(button);
    }
    return box;
}

/// Writes the log where the user chooses: its own file is temporary, and the next process empties it.
void saveLog(QWidget& viewer, const QString& text) {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen =
        QFileDialog::getSaveFileName(&viewer, "Guardar la bitácora", QDir(home).filePath("Bitacora.txt"),
            "Texto (*.txt);;Todos los archivos (*)", nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) return;
    // QSaveFile puts the new file in place only on commit, so a failed save leaves an older log as
    // it was. Commit fails as well when the file could not be opened, so one check covers both.
    QSaveFile file(chosen);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
    if (!file.commit())
        QMessageBox::warning(
            &viewer, "Revise", "No se pudo guardar la bitácora en " + chosen + ": " + file.errorString());
}

void printLog(QWidget& viewer, QPlainTextEdit& lines) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(viewer.windowTitle());
    QPrintDialog dialog(&printer, &viewer);
    dialog.setWindowTitle("Imprimir la bitácora");
    if (dialog.exec() == QDialog::Accepted) lines.print(&printer);
}

/// Belongs to no window, so that it can stay open beside them.
QDialog* buildLogViewer(const std::string& text) {
    auto* viewer = new QDialog;
    // Nothing else owns the viewer, so closing it has to delete it.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // A log left open does not keep the program running once its other windows are closed.
    viewer->setAttribute(Qt::WA_QuitOnClose, false);
    viewer->setWindowTitle("Bitácora del proceso");
    auto* lines = new QPlainTextEdit(qt(text), viewer);
    lines->setReadOnly(true);
    lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(viewer);
    QPushButton* const save = buttons->addButton("&Guardar como…", QDialogButtonBox::ActionRole);
    QPushButton* const print = buttons->addButton("&Imprimir…", QDialogButtonBox::ActionRole);
    QPushButton* const close = buttons->addButton("&Cerrar", QDialogButtonBox::RejectRole);
    close->setDefault(true);
    // With the viewer as context, the connections end with it, and the pointers they capture are
    // not used after it is gone.
    QObject::connect(save, &QPushButton::clicked, viewer, [viewer, lines] { saveLog(*viewer, lines->toPlainText()); });
    QObject::connect(print, &QPushButton::clicked, viewer, [viewer, lines] { printLog(*viewer, *lines); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer, &QDialog::close);
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(lines);
    layout->addWidget(buttons);
    viewer->resize(820, 420);
    return viewer;
}

/// Fusion tints the control with the focus so faintly that a clerk who works by keyboard loses it: this frames it.
class PlainFocusStyle : public QProxyStyle {
public:
    PlainFocusStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override {
        // The focus rectangle is replaced outright. Other elements are drawn first and framed
        // afterwards, or their own panel would cover the frame.
        if (element == PE_FrameFocusRect) return frame(*option, *painter, 0);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelButtonCommand || element == PE_PanelLineEdit) frame(*option, *painter, 1);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_SpinBox || control == CC_ComboBox) frame(*option, *painter, 1);
    }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Of the shaped frames, only those of item views get one; without a widget the cast gives
        // null and nothing is added.
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget)) frame(*option, *painter, 0);
    }

private:
    static void frame(const QStyleOption& option, QPainter& painter, int inset) {
        if (!(option.state & State_HasFocus) || !(option.state & State_Enabled)) return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(option.palette.color(QPalette::Active, QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its line, so the line runs 1 further in than the inset.
        // With inset 1 the stroke covers from 1 to 3 within the edge; with inset 0, from 0 to 2.
        painter.drawRoundedRect(QRectF(option.rect).adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1), 2, 2);
        painter.restore();
    }
};

}  // namespace

void configureApplication() {
    QApplication::setApplicationName("Convenios");
    QApplication::setStyle(new PlainFocusStyle);
    // A disabled entry still holds something to read, such as the month of the chosen calendar.
    QPalette palette;
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x707070));
    QApplication::setPalette(palette, "QLineEdit");
    QApplication::setWindowIcon(iconOf(ui::Icon::Mark));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));
    // Installing a translator does not hand over its ownership, so the application is made its
    // parent. Where the catalogue is not found, Qt's own texts stay untranslated.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    dressQtDialogs();
}

Desktop::Desktop(QWidget* home, Observer* observer) : home_(home), observer_(observer) {
    ui::setFrontend(this);
}

// The procedure's thread must have been joined by now: destroying a `std::thread` that is still
// joinable ends the program.
Desktop::~Desktop() {
    ui::setFrontend(nullptr);
}

void Desktop::start(std::function<void()> work, std::function<void()> finished) {
    // Cleared before the thread exists, so that `settle` does not take what an earlier run left
    // for the new procedure already waiting.
    waiting_ = false;
    thread_ = std::thread([this, work = std::move(work), finished = std::move(finished)] {
        work();
        // The thread posts this as its last act, so the join is short. It comes before `finished`,
        // which can then start the next procedure.
        onGuiThread([this, finished] {
            thread_.join();
            if (finished) finished();
        });
    });
}

void Desktop::startServing() {
    // The wait runs tasks until `dismiss` delivers an event under this id; what the event holds
    // does not matter.
    start([this] { wait(noWindow); });
}

void Desktop::perform(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // Under the same lock as the task, this lets a sleeping `wait` through and keeps `idle` false
    // until the procedure has run the task and waits again.
    waiting_ = false;
    woken_.notify_one();
}

void Desktop::dismiss() {
    deliver(noWindow, {});
    settle();
}

bool Desktop::idle() {
    const std::lock_guard lock(mutex_);
    // That the procedure waits is not enough: an action still queued may be the one that opens the
    // window it waits for.
    return !running() || (waiting_ && guiActions_.empty());
}

void Desktop::settle() {
    // Handling the remaining events may itself wake the procedure, so its state is looked at again
    // before returning.
    do {
        while (!idle()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    } while (!idle());
}

void Desktop::onGuiThread(std::function<void()> action) {
    // The mutex is not recursive, so code that already holds it calls `postToGui` instead.
    const std::lock_guard lock(mutex_);
    postToGui(std::move(action));
}

/// Qt's event only wakes the GUI. The action crosses under our own mutex, where the thread sanitizer can follow it.
void Desktop::postToGui(std::function<void()> action) {
    guiActions_.push_back(std::move(action));
    // One event goes with one action, which is why `customEvent` takes the front of the queue
    // without a check.
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void Desktop::customEvent(QEvent*) {
    std::unique_lock lock(mutex_);
    const auto action = std::move(guiActions_.front());
    guiActions_.pop_front();
    // Actions take the mutex themselves, through `deliver` or `updateCursor`, and would block for
    // ever if it were still held.
    lock.unlock();
    action();
    // Without GLib, the event loop would go on to sleep in the same turn, and `settle` with it.
    QAbstractEventDispatcher::instance()->wakeUp();
}

void Desktop::deliver(int window, ui::Event event) {
    {
        const std::lock_guard lock(mutex_);
        auto& events = events_[window];
        // Of a run of scrolling or highlighting, only where it ends matters.
        const bool motion = event.kind == ui::Event::Kind::NeedRows || event.kind == ui::Event::Kind::Selected;
        // Only the last event is compared: requests for rows 40, 80 and 120 from one control leave
        // just 120, while 40, a click and 80 stay three events, so their order is kept.
        if (motion && !events.empty() && events.back().kind == event.kind && events.back().control == event.control)
            events.pop_back();
        events.push_back(std::move(event));
        // The event may be for another window than the one waited for; `wait` then finds its own
        // queue empty and sleeps again.
        waiting_ = false;
        woken_.notify_one();
    }
    updateCursor();
}

ui::Event Desktop::wait(int window) {
    for (;;) {
        if (auto event = poll(window)) return std::move(*event);
        // An event may arrive between `poll` and this lock, so the queue is tested once more
        // below; otherwise the procedure could sleep with its event already there.
        std::unique_lock lock(mutex_);
        if (!tasks_.empty()) {
            const auto task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            // Runs unlocked, since a task may open a window and wait for it in turn, in a `wait`
            // inside this one.
            task();
        } else if (events_[window].empty()) {
            waiting_ = true;
            // Besides setting the cursor, this wakes the GUI thread, where `settle` may be asleep
            // until the procedure is idle.
            postToGui([this] { updateCursor(); });
            woken_.wait(lock, [this] { return !waiting_; });
        }
    }
}

std::optional<ui::Event> Desktop::poll(int window) {
    const std::lock_guard lock(mutex_);
    auto& events = events_[window];
    if (events.empty()) return std::nullopt;
    ui::Event event = std::move(events.front());
    events.pop_front();
    return event;
}

/// What the widgets already show, such as a typed value or a chosen tab, must still reach the procedure.
void Desktop::discardInput(int window) {
    const std::lock_guard lock(mutex_);
    std::erase_if(events_[window], [](const ui::Event& event) { return event.isCommand(); });
}

void Desktop::push(int id, QDialog* dialog) {
    stack_.emplace_back(id, dialog);
    // Shown without an event loop of its own, so `push` returns at once and further actions can
    // run while the dialog is open.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

void Desktop::show(const ui::WindowState& window) {
    // The state is copied, because the procedure goes on at once and may change its own before
    // this runs.
    onGuiThread([this, window] {
        const auto found = std::ranges::find(stack_, window.id, &decltype(stack_)::value_type::first);
        // Boxes stand on the same stack, but their ids are negative, so what is found under a
        // window's id is a WindowDialog.
        if (found != stack_.end()) return static_cast<WindowDialog*>(found->second)->apply(window);
        const auto post = [this, id = window.id](ui::Event event) { deliver(id, std::move(event)); };
        push(window.id, new WindowDialog(window, post, top() ? top() : home_));
        if (observer_) observer_->windowOpened(window);
    });
}

void Desktop::close(int window) {
    onGuiThread([this, window] {
        const auto found = std::ranges::find(stack_, window, &decltype(stack_)::value_type::first);
        if (found != stack_.end()) {
            found->second->hide();
            // Destroying it hands the keyboard to the window below, so that must not happen once the next one is open.
            found->second->windowHandle()->destroy();
            found->second->deleteLater();
            stack_.erase(found);
            if (top()) top()->activateWindow();
        }
        // What the window still delivered while it was being hidden goes with its queue. The lock
        // is not taken earlier, because `deliver` takes it too.
        const std::lock_guard lock(mutex_);
        events_.erase(window);
    });
}

// Belongs on the procedure's thread: `wait` blocks, and on the GUI thread it would stop the very
// loop that has to open the box.
ui::Answer Desktop::runMessageBox(const ui::Message& message, const std::function<void(QMessageBox&)>& opened) {
    const int id = --lastBox_;
    onGuiThread([=, this] {
        QMessageBox* const box = buildMessageBox(message, top() ? top() : home_);
        connect(box, &QDialog::finished, this, [this, id, box] {
            const QAbstractButton* const button = box->clickedButton() ? box->clickedButton() : box->escapeButton();
            // The answer crosses as the event's row number and is turned back into an ui::Answer
            // below.
            deliver(id, {.row = button->property(answerProperty).toUInt()});
        });
        push(id, box);
        // The callbacks of `ask` and `stop` use `observer_` unchecked and rely on this test.
        if (observer_) opened(*box);
    });
    const auto answer = static_cast<ui::Answer>(wait(id).row);
    close(id);
    return answer;
}

ui::Answer Desktop::ask(const ui::Message& message) {
    return runMessageBox(message, [this, message](QMessageBox& box) { observer_->messageOpened(message, box); });
}

void Desktop::stop(const std::string& text) {
    // The choice to continue stands last, so it is also what Escape gives.
    const ui::Message message{text, "Proceso detenido", ui::MessageIcon::Stop,
        {{ui::Answer::Cancel, "&Terminar el programa"}, {ui::Answer::OK, "&Continuar"}}};
    // The GUI thread is still running at this point; `quick_exit` ends the process without
    // destroying static objects under it.
    if (runMessageBox(message, [this, text](QMessageBox& box) { observer_->stopOpened(text, box); }) ==
        ui::Answer::Cancel)
        std::quick_exit(EXIT_FAILURE);
}

void Desktop::setClipboard(const std::string& text) {
    onGuiThread([text] { QApplication::clipboard()->setText(qt(text)); });
}

void Desktop::setWaitCursor(bool shown) {
    onGuiThread([this, shown] {
        waitCursor_ = shown;
        updateCursor();
    });
}

/// A window that waits for the user in the middle of a long process has the usual cursor.
void Desktop::updateCursor() {
    std::unique_lock lock(mutex_);
    const bool wanted = waitCursor_ && !waiting_;
    lock.unlock();
    // Qt stacks override cursors, so one is set only where there is none, and a single restore
    // brings the usual cursor back.
    if (wanted && !QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!wanted && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

/// The file is read at once, because the next process empties it.
int Desktop::openFile(const std::string& path) {
    if (!fileExists(path)) return FileNotFound;
    try {
        // The capture reads the file on the caller's thread, so a FileError is caught below and
        // not thrown inside the event loop.
        onGuiThread([this, text = readFile(toPath(path))] {
            QDialog* const viewer = buildLogViewer(text);
            viewer->show();
            if (observer_) observer_->logOpened(text, *viewer);
        });
    } catch (const FileError&) {
        return SharingViolation;
    }
    return Opened;
}

}  // namespace convenios::desktop
