#include "desktop/window_dialog.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "desktop/entry_field.h"
#include "desktop/list_view.h"
#include "desktop/page_view.h"
#include "desktop/qt_text.h"

namespace convenios::desktop {
namespace {

using ui::Control;
using Kind = Control::Kind;

constexpr int narrowestWindow = 380, narrowestScreen = 1024;

bool takesFocusFirst(const Control& control) {
    return control.kind >= Kind::Entry && control.kind != Kind::Progress;
}

const std::string* matchingKey(const Control& control, const QKeyEvent& event) {
    const auto key = static_cast<Qt::Key>(event.key() == Qt::Key_Return ? Qt::Key_Enter : event.key());
    const QKeySequence pressed(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, key));
    const auto found =
        std::ranges::find_if(control.keys, [&](const std::string& name) { return QKeySequence(qt(name)) == pressed; });
    return found == control.keys.end() ? nullptr : &*found;
}

/// A display keeps room for its picture, so that what changes while a process runs does not push its neighbours.
void applyDisplay(QLabel& label, const Control& control) {
    label.setText(qt(control.value));
    const bool flows = control.picture.kind() == Picture::Kind::Text && !control.value.empty();
    const int reserved =
        flows ? 0
              : widthOf(control.picture, label.fontMetrics()) / (control.picture.kind() == Picture::Kind::Text ? 2 : 1);
    label.setMinimumWidth(
        std::max({label.minimumWidth(), reserved, label.fontMetrics().horizontalAdvance(label.text()) + 2}));
    QPalette palette;
    if (control.colour != ui::defaultColour) palette.setColor(QPalette::WindowText, colourOf(control.colour));
    label.setPalette(palette);
}

}  // namespace

int widthForTitle(const QWidget& window) {
    constexpr int titleButtons = 110;
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 5 / 4 + titleButtons;
}

WindowDialog::WindowDialog(const ui::WindowState& state, std::function<void(ui::Event)> post, QWidget* parent)
    : QDialog(parent), post_(std::move(post)) {
    ui::flatten(state.root, controls_);
    widgets_.resize(controls_.size(), this);
    parents_.resize(controls_.size());
    for (const Control* control : controls_)
        for (const Control& child : control->children) parents_[idOf(child)] = idOf(*control);
    stack(state.root, this, true);
    installEventFilter(this);
    setWindowModality(Qt::WindowModal);

    apply(state);
    // Layouts that are not on screen yet do not hear that their widgets have changed size.
    for (QWidget* widget : findChildren<QWidget*>()) widget->updateGeometry();
    for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
    QSize size = sizeHint().expandedTo({std::max(narrowestWindow, widthForTitle(*this)), 0});
    if (const QSize room = screen()->availableSize(); room.width() >= narrowestScreen)
        size = size.boundedTo(room * 0.95);
    resize(size);
    for (int id = 0; state.focusRequests == 0 && id < std::ssize(controls_); ++id) {
        if (!takesFocusFirst(*controls_[id]) || !widgets_[id]->isVisibleTo(this) || !widgets_[id]->isEnabled())
            continue;
        focus(id);
        break;
    }
}

int WindowDialog::idOf(const Control& control) const {
    return static_cast<int>(std::ranges::find(controls_, &control) - controls_.begin());
}

void WindowDialog::apply(const ui::WindowState& state) {
    const bool focusRequested = state.focusRequests != state_.focusRequests;
    state_ = state;
    controls_.clear();
    ui::flatten(std::as_const(state_.root), controls_);
    setWindowTitle(qt(state_.root.text));
    for (int id = 1; id < std::ssize(controls_); ++id) {
        applyValue(id);
        applyVisibility(id);
    }
    if (focusRequested) focus(state_.focus);
}

bool WindowDialog::offered(int id) const {
    return controls_[id]->visible() && (id == 0 || offered(parents_[id]));
}

void WindowDialog::applyVisibility(int id) {
    const Control& control = *controls_[id];
    QWidget* const widget = widgets_[id];
    widget->setEnabled(control.enabled() && !(control.readOnly && !entry(id)));
    if (control.kind == Kind::Tab) {
        auto* sheet = static_cast<QTabWidget*>(widgets_[parents_[id]]);
        const int tab = sheet->indexOf(widget);
        if (sheet->isTabVisible(tab) != control.visible()) sheet->setTabVisible(tab, control.visible());
        return;
    }
    // A row with nothing left to show gives up its line.
    const bool emptied = control.kind == Kind::Row && std::ranges::none_of(control.children, &Control::visible);
    const bool shown = offered(id) && !emptied;
    if (widget->isHidden() == shown || !isVisible()) widget->setVisible(shown);
}

void WindowDialog::applyValue(int id) {
    const Control& control = *controls_[id];
    QWidget* const widget = widgets_[id];
    switch (control.kind) {
        case Kind::Label: return static_cast<QLabel*>(widget)->setText(qt(control.text));
        case Kind::Button: return static_cast<QPushButton*>(widget)->setText(qt(control.text));
        case Kind::Display: return applyDisplay(*static_cast<QLabel*>(widget), control);
        case Kind::Entry:
        case Kind::Spin: return entry(id)->apply(control);
        case Kind::List: return static_cast<ListView*>(widget)->apply(control);
        case Kind::Page: return static_cast<PageView*>(widget)->apply(control);
        case Kind::Check:
            static_cast<QCheckBox*>(widget)->setText(qt(control.text));
            return static_cast<QCheckBox*>(widget)->setChecked(toNumber(control.value) != 0);
        case Kind::Drop: {
            auto* drop = static_cast<QComboBox*>(widget);
            return drop->setCurrentIndex(drop->findData(qt(control.value)));
        }
        case Kind::Option: {
            const auto radios = widget->findChildren<QRadioButton*>();
            for (qsizetype i = 0; i < radios.size(); ++i)
                radios[i]->setChecked(control.items[i].value == control.value);
            return;
        }
        case Kind::Progress:
            static_cast<QProgressBar*>(widget)->setMaximum(control.scale);
            return static_cast<QProgressBar*>(widget)->setValue(
                std::clamp(static_cast<int>(toNumber(control.value)), 0, control.scale));
        case Kind::Calendar: {
            const QSignalBlocker silent(widget);
            return static_cast<QCalendarWidget*>(widget)->setSelectedDate(
                QDate::fromString(qt(control.value), "dd.MM.yyyy"));
        }
        default: return;
    }
}

void WindowDialog::reveal(int id) {
    for (; id != 0; id = parents_[id])
        if (controls_[id]->kind == Kind::Tab && controls_[id]->visible())
            static_cast<QTabWidget*>(widgets_[parents_[id]])->setCurrentWidget(widgets_[id]);
}

void WindowDialog::focus(int id) {
    reveal(id);
    QWidget* widget = widgets_[id];
    for (auto* radio : widget->findChildren<QRadioButton*>())
        if (radio->isChecked()) widget = radio;
    widget->setFocus(Qt::TabFocusReason);
}

bool WindowDialog::commitEntries() {
    return std::ranges::all_of(entries_, [](const auto& entry) { return entry.second->commit(); });
}

void WindowDialog::postAccepted(int id, std::string text) {
    post_({ui::Event::Kind::Accepted, id, std::move(text)});
}

/// The procedure decides whether the window closes.
void WindowDialog::reject() {
    post_({ui::Event::Kind::Close});
}

void WindowDialog::pressDefaultButton() {
    for (int id = 0; id < std::ssize(controls_); ++id)
        if (controls_[id]->role == Control::Role::Default && offered(id))
            return static_cast<QPushButton*>(widgets_[id])->click();
}

/// Left to itself, a drop list, check box or button shows that it has the focus only once Tab has been pressed.
void WindowDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void WindowDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QDialog::keyPressEvent(event);
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        pressDefaultButton();
}

bool WindowDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& press = *static_cast<QKeyEvent*>(event);
    const int id = static_cast<int>(std::ranges::find(widgets_, watched) - widgets_.begin());
    if (id == std::ssize(widgets_)) return false;
    // A drop list would take Ctrl+Tab for a letter to search by, and keep it from the sheet around it.
    if (controls_[id]->kind == Kind::Drop && press.key() == Qt::Key_Tab && press.modifiers() & Qt::ControlModifier) {
        event->ignore();
        return true;
    }
    const std::string* key = matchingKey(*controls_[id], press);
    if (!key) key = matchingKey(state_.root, press);
    if (!key) return false;
    // The history key replaces what is being typed.
    if (entry(id) && press.modifiers() & Qt::ControlModifier) entry(id)->abandon();
    post_({ui::Event::Kind::Key, id, *key});
    return true;
}

}  // namespace convenios::desktop
