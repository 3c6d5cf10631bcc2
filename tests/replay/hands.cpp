/*
 * Finds controls of the topmost window by the names a script gives them, then works or reads the
 * widgets behind them. Actions go through reach(), which refuses a hidden or disabled control and
 * brings the others into view; reading goes through find(), so that such controls can still be
 * reported on. The window is looked up once, when a Hands is made, and held by reference, so a
 * Hands must not be used after that window is gone. Whatever cannot be done ends in a Failure
 * without a line number.
 */
#include "hands.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "desktop/entry_field.h"
#include "desktop/qt_text.h"
#include "script.h"

namespace convenios::replay {
namespace {

using desktop::qt;
using Kind = ui::Control::Kind;

desktop::WindowDialog& topWindow(const desktop::Desktop& desktop) {
    if (!desktop.top()) throw Failure("no window is open");
    auto* window = dynamic_cast<desktop::WindowDialog*>(desktop.top());
    if (!window) throw Failure("a question is waiting for its answer");
    return *window;
}

/// Check boxes and radio buttons answer only near their left edge.
void clickButton(QWidget& button) {
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}

// The order of the casts matters where one class derives from another. A label with a buddy is a
// prompt, whose "&" marks a letter; in other labels Qt draws the "&" as it stands, so it is kept.
std::string shownBy(const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->buddy() ? withoutMnemonic(label->text().toStdString()) : label->text().toStdString();
    // Stands before the test for QAbstractButton, from which QCheckBox derives: after it, the
    // caption would be returned instead of the state.
    if (auto* check = qobject_cast<const QCheckBox*>(&widget)) return check->isChecked() ? "on" : "off";
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return withoutMnemonic(button->text().toStdString());
    if (auto* drop = qobject_cast<const QComboBox*>(&widget)) return drop->currentText().toStdString();
    if (auto* bar = qobject_cast<const QProgressBar*>(&widget)) return std::to_string(bar->value());
    if (auto* calendar = qobject_cast<const QCalendarWidget*>(&widget))
        return calendar->selectedDate().toString("dd.MM.yyyy").toStdString();
    if (auto* document = qobject_cast<const QTextBrowser*>(&widget))
        return document->toPlainText().section('\n', 0, 0).toStdString();
    if (auto* sheet = qobject_cast<const QTabWidget*>(&widget))
        return withoutMnemonic(sheet->tabText(sheet->currentIndex()).toStdString());
    // What is left is treated as a group of radio buttons: the chosen one gives the value, and a
    // group without a choice gives an empty text.
    for (auto* radio : widget.findChildren<QRadioButton*>())
        if (radio->isChecked()) return withoutMnemonic(radio->text().toStdString());
    return {};
}

}  // namespace

/// A digit that the text lacks stands after it as " (&1)", which is no part of its name.
std::string withoutMnemonic(std::string_view text) {
    std::string name(text);
    // " (&1)" is five characters long. In "Save (&1)" it starts at 4, so 4 + 5 fits the size of 9
    // and position 8 holds the ")"; "Save" remains. Without the size test, a text ending in " (&"
    // would be read past its end.
    if (const auto at = name.find(" (&"); at != std::string::npos && at + 5 <= name.size() && name[at + 4] == ')')
        name.erase(at, 5);
    return trim(replaceAll(name, "&", ""));
}

Hands::Hands(desktop::Desktop& desktop) : desktop_(desktop), window_(topWindow(desktop)) {}

/// Of several controls with the same text, one that can be seen is meant, and a button before a tab.
int Hands::search(const std::string& control) const {
    // Ids are indexes into controls(), and index 0 is never matched. A result of -1 means that
    // nothing matched, which has() turns into false and find() into a Failure.
    int best = -1, bestRank = 0;
    for (int id = 1; id < std::ssize(window_.controls()); ++id) {
        const ui::Control& candidate = *window_.controls()[id];
        const bool pressable =
            candidate.kind == Kind::Button || candidate.kind == Kind::Tab || candidate.kind == Kind::Check;
        // A name with "?" is compared with the control's name and may mean a control of whatever
        // kind. Other names are compared with the caption, and only buttons, tabs and check boxes
        // are found that way.
        const bool matches = control.starts_with('?') ? sameText(candidate.name, control)
                                                      : pressable && withoutMnemonic(candidate.text) == trim(control);
        // A match ranks 1 for a tab and 2 for another control, plus 2 if it is offered and visible
        // now. So a visible tab (3) wins over a hidden button (2), and a visible button (4) over
        // both. Among equals the first stays, as only a higher rank replaces it.
        const int rank =
            !matches ? 0
                     : 1 + (candidate.kind != Kind::Tab) + 2 * window_.widget(id)->isVisible() * window_.offered(id);
        if (rank > bestRank) std::tie(best, bestRank) = std::pair(id, rank);
    }
    return best;
}

int Hands::find(const std::string& control) const {
    const int id = search(control);
    if (id < 0) throw Failure("the window \"" + window_.windowTitle().toStdString() + "\" has no control " + control);
    return id;
}

// Being offered is tested here, not being visible: a control on a tab behind is not visible yet,
// and reveal() is what brings it forward. Callers click at positions inside the widget, so the
// window settles before the id is returned.
int Hands::reach(const std::string& control) {
    const int id = find(control);
    if (!window_.offered(id)) throw Failure(control + " is hidden");
    if (!window_.widget(id)->isEnabled()) throw Failure(control + " is disabled");
    window_.reveal(id);
    desktop_.settle();
    return id;
}

// The controls are held through pointers; the projection reads the kind through them, which is why
// the result is dereferenced twice.
const ui::Control& Hands::only(Kind kind) const {
    const auto found = std::ranges::find(window_.controls(), kind, &ui::Control::kind);
    if (found == window_.controls().end()) throw Failure("this is not the window for that");
    return **found;
}

void Hands::type(const std::string& control, const std::string& text) {
    const int id = reach(control);
    QWidget* const widget = window_.widget(id);
    if (desktop::EntryField* entry = window_.entry(id)) {
        if (entry->line()->isReadOnly()) throw Failure(control + " is read-only");
        // An entry not yet modified is about to be started, so the others must accept their
        // contents first. One that is already modified is simply typed over, without that step.
        if (!entry->line()->isModified() && !window_.commitEntries()) throw Failure("another entry keeps the focus");
        return typeInEntry(*entry, text);
    }
    if (auto* calendar = qobject_cast<QCalendarWidget*>(widget))
        return calendar->setSelectedDate(QDate::fromString(qt(text), "dd.MM.yyyy"));
    // A text that is not in the drop-down falls through to the Failure at the end.
    if (auto* drop = qobject_cast<QComboBox*>(widget); drop && drop->findText(qt(text)) >= 0) {
        drop->setCurrentText(qt(text));
        // setCurrentText() does not emit activated(), which Qt keeps for a choice made by the
        // user. Without this line, handlers of that signal would not run.
        Q_EMIT drop->activated(drop->currentIndex());
        return;
    }
    for (auto* radio : widget->findChildren<QRadioButton*>())
        if (withoutMnemonic(radio->text().toStdString()) == text) return clickButton(*radio);
    throw Failure(control + " does not take \"" + text + "\"");
}

// Replaces the whole content: select all, delete, type, leave with Tab. An empty text therefore
// just clears the entry. Characters are sent as text with an unknown key, so that letters such as
// "ñ" need no key code of their own.
void Hands::typeInEntry(desktop::EntryField& entry, const std::string& text) {
    entry.widget()->setFocus(Qt::MouseFocusReason);
    entry.line()->selectAll();
    QTest::keyClick(entry.line(), Qt::Key_Backspace);
    for (const QChar character : qt(text))
        QTest::sendKeyEvent(QTest::Click, entry.line(), Qt::Key_unknown, QString(character), {});
    // QLineEdit clears this flag when code sets its text, for example while reformatting. Setting
    // it before the Tab makes the entry leave the focus as an edited one.
    entry.line()->setModified(true);
    QTest::keyClick(entry.widget(), Qt::Key_Tab);
}

void Hands::check(const std::string& control, bool on) {
    auto* box = qobject_cast<QCheckBox*>(window_.widget(reach(control)));
    if (!box) throw Failure(control + " is no check box");
    // A click toggles, so a box that already has the wanted state is left alone.
    if (box->isChecked() != on) clickButton(*box);
}

void Hands::click(const std::string& control) {
    const int id = reach(control);
    // reveal(), called by reach(), has already dealt with the tab.
    if (window_.controls()[id]->kind == Kind::Tab) return;
    if (!qobject_cast<QAbstractButton*>(window_.widget(id))) throw Failure(control + " is no button");
    clickButton(*window_.widget(id));
}

QTableView& Hands::list(int id) const {
    auto* view = qobject_cast<QTableView*>(window_.widget(id));
    if (!view) throw Failure(window_.controls()[id]->name + " is no list");
    return *view;
}

/// Scrolls to a row that is not on the page that the list holds.
std::vector<std::string> Hands::cells(QTableView& list, int row) {
    // The scroll bar takes a row number here, which fits a list that scrolls by whole rows. The
    // list stays where it was scrolled to: read() puts it back, and clickRow() scrolls again
    // itself.
    if (!list.model()->index(row, 0).data().isValid()) {
        list.verticalScrollBar()->setValue(row);
        desktop_.settle();
    }
    std::vector<std::string> texts;
    for (int column = 0; column < list.model()->columnCount(); ++column)
        if (!list.isColumnHidden(column))
            texts.push_back(trim(list.model()->index(row, column).data().toString().toStdString()));
    return texts;
}

void Hands::clickRow(const std::string& control, const std::string& wanted, bool twice) {
    QTableView& view = list(reach(control));
    const int rows = view.model()->rowCount();
    int row = 0;
    // "@3" gives row 2, as rows count from 0 inside; "@0" gives -1 and is refused below. Another
    // text must equal a whole trimmed cell, and the first such row from the top is taken. If there
    // is none, row ends equal to rows and is refused too.
    if (wanted.starts_with('@'))
        row = static_cast<int>(toNumber(wanted.substr(1))) - 1;
    else
        while (row < rows && std::ranges::count(cells(view, row), wanted) == 0) ++row;
    if (row < 0 || row >= rows) throw Failure(control + " has no row " + wanted);

    // columnAt(0) is the column at the left edge of the view, so the click lands on a visible cell
    // even when the list is scrolled sideways.
    const QModelIndex index = view.model()->index(row, view.columnAt(0));
    view.scrollTo(index);
    desktop_.settle();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).topLeft() + QPoint(3, 3));
    // The cell's place is computed again, since the first click may have made the list scroll.
    if (twice) QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).topLeft() + QPoint(3, 3));
}

std::vector<std::string> Hands::read(const std::string& control) {
    const int id = find(control);
    if (!window_.offered(id)) return {"value hidden"};
    const ui::Control& declared = *window_.controls()[id];
    if (window_.entry(id)) return {"value " + trim(window_.entry(id)->line()->text().toStdString())};
    // The tab's own caption, whichever tab is in front.
    if (declared.kind == Kind::Tab) return {"value " + withoutMnemonic(declared.text)};
    if (declared.kind != Kind::List) return {"value " + trim(shownBy(*window_.widget(id)))};

    QTableView& view = list(id);
    // cells() may scroll to reach rows that are not loaded, so the position is restored after the
    // loop. Reading thus leaves the list where it was. An empty list gives no lines at all.
    const int scrolled = view.verticalScrollBar()->value();
    std::vector<std::string> lines;
    for (int row = 0; row < view.model()->rowCount(); ++row) lines.push_back("row " + join(cells(view, row), " | "));
    view.verticalScrollBar()->setValue(scrolled);
    return lines;
}

std::string Hands::state(const std::string& control) const {
    const int id = find(control);
    const QWidget* const widget = window_.widget(id);
    if (!window_.offered(id)) return "hidden";
    // The readOnly property counts for entries only: other widgets have it too, such as a
    // QTextBrowser, which is read-only by nature.
    std::string text = !widget->isEnabled()                                         ? "disabled"
                       : widget->property("readOnly").toBool() && window_.entry(id) ? "read-only"
                                                                                    : "enabled";
    if (window_.focusWidget() == widget) text += " focused";
    if (widget->palette().color(QPalette::WindowText) == Qt::red) text += " red";
    // Counts from 1 as clickRow() does; " @0" means that no row is current.
    if (auto* view = qobject_cast<const QTableView*>(widget))
        text += " @" + std::to_string(view->currentIndex().row() + 1);
    return text;
}

std::string Hands::sideways(const std::string& control) const {
    const QScrollBar& across = *list(find(control)).horizontalScrollBar();
    if (across.maximum() == 0) return "none";
    return "scrolled " + std::to_string(across.value()) + " of " + std::to_string(across.maximum());
}

std::string Hands::headings(const std::string& control) const {
    const QTableView& view = list(find(control));
    std::vector<std::string> texts;
    // Skips hidden columns just as cells() does, so headings and row texts line up. The text is
    // the one for accessibility, not the one displayed.
    for (int column = 0; column < view.model()->columnCount(); ++column)
        if (!view.isColumnHidden(column))
            texts.push_back(
                view.model()->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString().toStdString());
    return join(texts, " | ");
}

std::string Hands::prompts() const {
    std::vector<std::string> texts;
    // A prompt whose buddy is itself a label belongs to a display and is left out. isVisibleTo()
    // also leaves out prompts on tabs that are not in front.
    for (const QLabel* label : window_.findChildren<QLabel*>())
        if (label->buddy() && !qobject_cast<const QLabel*>(label->buddy()) && label->isVisibleTo(&window_) &&
            !label->text().trimmed().isEmpty())
            texts.push_back(withoutMnemonic(label->text().trimmed().toStdString()) +
                            (label->isEnabled() ? " enabled" : " disabled"));
    return join(texts, " | ");
}

std::string Hands::mnemonics() const {
    std::vector<std::string> texts;
    const auto add = [&](const QString& text) { texts.push_back(text.trimmed().toStdString()); };
    // One pass over all objects keeps prompts, buttons and tabs in a single sequence. Prompts
    // whose field cannot take the focus are skipped, and so are buttons showing only "...".
    for (const QObject* object : window_.findChildren<QObject*>()) {
        const auto* label = qobject_cast<const QLabel*>(object);
        if (label && label->buddy() && label->buddy()->focusPolicy() != Qt::NoFocus && label->isVisibleTo(&window_))
            add(label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(object);
            button && button->isVisibleTo(&window_) && !button->text().isEmpty() && button->text() != "...")
            add(button->text());
        if (auto* sheet = qobject_cast<const QTabWidget*>(object))
            for (int tab = 0; tab < sheet->count(); ++tab)
                if (sheet->isTabVisible(tab)) add(sheet->tabText(tab));
    }
    return join(texts, " | ");
}

std::string Hands::drawnDefault() const {
    for (const QPushButton* button : window_.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisibleTo(&window_)) return withoutMnemonic(button->text().toStdString());
    return {};
}

void Hands::press(QWidget& window, const std::string& key) {
    const QKeySequence sequence(qt(key));
    // "Alt+G" is one combination and passes; "Ctrl+K, Ctrl+S" counts two and is refused, as is an
    // empty text, which counts none.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) throw Failure("there is no key " + key);
    QTest::keyClick(
        window.focusWidget() ? window.focusWidget() : &window, sequence[0].key(), sequence[0].keyboardModifiers());
    // A button's letter shows it going down for a moment before it clicks: the command ends with the click.
    const QPointer<QWidget> pressed = &window;
    // The click may close and delete the window while events are processed. The QPointer then
    // turns null and the wait ends, where a plain reference would dangle.
    const auto down = [&pressed] {
        if (!pressed) return false;
        const auto buttons = pressed->findChildren<QAbstractButton*>();
        return std::ranges::any_of(buttons, &QAbstractButton::isDown);
    };
    QElapsedTimer clock;
    // The limit of two seconds keeps a button that stays down from holding up the script forever.
    clock.start();
    while (down() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

}  // namespace convenios::replay
