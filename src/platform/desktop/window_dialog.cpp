#include "desktop/window_dialog.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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
#include "desktop/mnemonics.h"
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
    status_ = new QLabel(this);
    status_->setObjectName("?STATUS");
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    status_->setFrameShape(QFrame::StyledPanel);
    // The window keeps the line's room while it is empty, so that it neither grows nor shrinks as news comes and goes.
    QSizePolicy keeps = status_->sizePolicy();
    keeps.setRetainSizeWhenHidden(true);
    status_->setSizePolicy(keeps);
    status_->hide();
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(status_, grid->rowCount(), 0, 1, 2);
    assignMnemonics();
    // The order in which the widgets were made puts a row's prompt and the rows within a stack out of line.
    QWidget* previous = nullptr;
    for (int id = 1; id < std::ssize(controls_); ++id) {
        if (!controls_[id]->children.empty() && controls_[id]->kind != Kind::Sheet) continue;
        QList<QWidget*> inner = {widgets_[id]};
        if (controls_[id]->kind == Kind::Option)
            for (auto* radio : widgets_[id]->findChildren<QRadioButton*>()) inner.push_back(radio);
        for (QWidget* widget : inner) {
            if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
            if (previous) setTabOrder(previous, widget);
            previous = widget;
        }
    }
    installEventFilter(this);
    setWindowModality(Qt::WindowModal);
    // Without a default button of its own, Qt would draw the first button it finds as one, which Enter does not
    // press: an unseen button holds the place.
    if (std::ranges::none_of(
            controls_, [](const Control* control) { return control->role == Control::Role::Default; })) {
        auto* placeholder = new QPushButton(this);
        placeholder->setFocusPolicy(Qt::NoFocus);
        placeholder->hide();
        placeholder->setDefault(true);
        placeholder->setDefault(false);
    }

    // Layouts that are not on screen yet do not hear that their widgets have changed size.
    const auto measure = [this] {
        for (QWidget* widget : findChildren<QWidget*>()) widget->updateGeometry();
        for (QLayout* layout : findChildren<QLayout*>()) layout->invalidate();
        return sizeHint();
    };
    apply(state);
    // The window takes the width of its widest row, shown or not, so that it keeps its width as rows come and go.
    std::vector<QWidget*> hidden;
    for (int id = 1; id < std::ssize(controls_); ++id)
        if (controls_[id]->kind != Kind::Tab && widgets_[id]->isHidden()) hidden.push_back(widgets_[id]);
    for (QWidget* widget : hidden) widget->setVisible(true);
    const int widest = measure().width();
    for (QWidget* widget : hidden) widget->setVisible(false);
    measure();
    QSize size = sizeHint().expandedTo({std::max({narrowestWindow, widthForTitle(*this), widest}), 0});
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
    // A prompt is greyed with the field that it names, wherever it stands in its row.
    for (int id = 1; id < std::ssize(controls_); ++id)
        if (auto* prompt = qobject_cast<QLabel*>(widgets_[id]); prompt && prompt->buddy())
            prompt->setEnabled(controls_[id]->enabled() && prompt->buddy()->isEnabled());
    if (focusRequested) focus(state_.focus);
    status_->setText(qt(state_.status));
    status_->setVisible(!state_.status.empty());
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
        case Kind::Label: return static_cast<QLabel*>(widget)->setText(withMnemonic(id, control.text));
        case Kind::Button: return static_cast<QPushButton*>(widget)->setText(withMnemonic(id, control.text));
        case Kind::Display: return applyDisplay(*static_cast<QLabel*>(widget), control);
        case Kind::Entry:
        case Kind::Spin: return entry(id)->apply(control);
        case Kind::List: return static_cast<ListView*>(widget)->apply(control);
        case Kind::Page: return static_cast<PageView*>(widget)->apply(control);
        case Kind::Check:
            static_cast<QCheckBox*>(widget)->setText(withMnemonic(id, control.text));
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

void WindowDialog::assignMnemonics() {
    const auto prompts = [this](int id) {
        const auto* label = qobject_cast<QLabel*>(widgets_[id]);
        return label && label->buddy() && label->buddy()->focusPolicy() != Qt::NoFocus;
    };
    for (const auto& [place, letter] : chooseMnemonics(controls_, parents_, prompts)) {
        const auto [id, item] = place;
        if (item < 0) {
            mnemonics_[id] = letter;
            continue;
        }
        // Radio buttons are never relabelled, so theirs are written at once.
        auto* radio = widgets_[id]->findChildren<QRadioButton*>()[item];
        radio->setText(marked(radio->text(), letter));
    }
    for (int id = 1; id < std::ssize(controls_); ++id) {
        if (controls_[id]->kind == Kind::Tab && mnemonics_.contains(id)) {
            auto* sheet = static_cast<QTabWidget*>(widgets_[parents_[id]]);
            sheet->setTabText(sheet->indexOf(widgets_[id]), withMnemonic(id, controls_[id]->text));
        }
    }
}

/// A letter chosen for the control takes the place of the one that the text brought, if any.
QString WindowDialog::withMnemonic(int id, const std::string& text) const {
    const auto found = mnemonics_.find(id);
    return found == mnemonics_.end() ? qt(text) : marked(qt(text), found->second);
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

/// While a list whose rows press a button of their own has the focus, that button is drawn as the default.
void WindowDialog::drawDefault(const Control* list) {
    for (int id = 0; id < std::ssize(controls_); ++id) {
        const Control& control = *controls_[id];
        if (control.kind != Kind::Button) continue;
        const bool drawn = list ? sameText(control.name, list->rowButton) && offered(id) && control.enabled()
                                : control.role == Control::Role::Default;
        static_cast<QPushButton*>(widgets_[id])->setDefault(drawn);
    }
}

bool WindowDialog::eventFilter(QObject* watched, QEvent* event) {
    // Its letter would press a button without moving the focus to it, as Tab does: a window that it opens then gives
    // the focus back to it. Cancel and help stay aside, for the entry being edited to keep its text.
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button && event->type() == QEvent::Shortcut && button->focusPolicy() == Qt::StrongFocus)
        button->setFocus(Qt::ShortcutFocusReason);
    const bool focusMoved = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (event->type() != QEvent::KeyPress && !focusMoved) return QDialog::eventFilter(watched, event);
    const int id = static_cast<int>(std::ranges::find(widgets_, watched) - widgets_.begin());
    if (id == std::ssize(widgets_)) return false;
    if (focusMoved) {
        if (controls_[id]->kind == Kind::List && !controls_[id]->rowButton.empty())
            drawDefault(event->type() == QEvent::FocusIn ? controls_[id] : nullptr);
        return false;
    }
    const auto& press = *static_cast<QKeyEvent*>(event);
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
