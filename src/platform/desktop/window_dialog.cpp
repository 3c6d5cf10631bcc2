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
#include <QRegularExpression>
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

/// The letter after a "&", or none.
std::optional<QChar> mnemonicOf(const QString& text) {
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2))
        if (text[at + 1] != '&') return text[at + 1].toLower();
    return std::nullopt;
}

/// Where the letter stands in the text, at the start of a word if it can; -1 when it is not there.
qsizetype placeOf(const QString& text, QChar letter) {
    qsizetype first = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].toLower() != letter) continue;
        if (at == 0 || text[at - 1] == ' ') return at;
        if (first < 0) first = at;
    }
    return first;
}

/// The letters that may stand for a control: the first letters of its words first, then its digits, which tell
/// "Referencia (2)" from "Referencia (1)".
QString lettersOf(const QString& text) {
    QString initials, digits, rest;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar letter = text[at].toLower();
        if (letter.unicode() >= 128 || !letter.isLetterOrNumber()) continue;
        (at == 0 || text[at - 1] == ' ' ? initials : letter.isDigit() ? digits : rest).append(letter);
    }
    return initials + digits + rest;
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

/// Every button, check box, tab and prompt gets a letter that no other control of its window, or of its page of a
/// sheet, has: the buttons that close the window first, and a letter that starts a word where it can. A letter that
/// the window gives a control itself is kept unless an earlier control already has it. Controls outside the pages,
/// tabs among them, are reached from every page, so their letters are kept off all of them.
void WindowDialog::assignMnemonics() {
    struct Wanting {
        int id;
        QString text;
        int page;
        QRadioButton* radio = nullptr;
    };
    const auto pageOf = [this](int id) {
        for (int above = parents_[id]; above != 0; above = parents_[above])
            if (controls_[above]->kind == Kind::Tab) return above;
        return 0;
    };
    std::vector<Wanting> candidates;
    const auto rank = [](const Control& control) {
        return control.kind == Kind::Button && control.role != Control::Role::Plain ? 0
               : control.kind == Kind::Button                                       ? 1
                                                                                    : 2;
    };
    for (int pass = 0; pass < 3; ++pass)
        for (int id = 1; id < std::ssize(controls_); ++id) {
            const Control& control = *controls_[id];
            if (rank(control) != pass) continue;
            const auto* label = qobject_cast<QLabel*>(widgets_[id]);
            if (control.kind == Kind::Button || control.kind == Kind::Check || control.kind == Kind::Tab ||
                (label && label->buddy() && label->buddy()->focusPolicy() != Qt::NoFocus))
                if (const QString text = qt(control.text); !text.isEmpty())
                    candidates.push_back({id, text, pageOf(id)});
            if (control.kind == Kind::Option)
                for (auto* radio : widgets_[id]->findChildren<QRadioButton*>())
                    candidates.push_back({id, radio->text(), pageOf(id), radio});
        }
    // Those of the whole window choose first, so that no page takes what every page needs; and those on show before
    // those that the window hides for now.
    std::ranges::stable_partition(candidates, [this](const Wanting& want) { return offered(want.id); });
    std::ranges::stable_partition(candidates, [](const Wanting& want) { return want.page == 0; });

    std::map<int, std::set<QChar>> taken;
    const auto isFree = [&](QChar letter, int page) {
        if (taken[0].contains(letter)) return false;
        if (page != 0) return !taken[page].contains(letter);
        return std::ranges::none_of(taken, [&](const auto& used) { return used.second.contains(letter); });
    };
    const auto give = [&](const Wanting& want, std::optional<QChar> letter) {
        if (letter) taken[want.page].insert(*letter);
        if (!want.radio) {
            mnemonics_[want.id] = letter.value_or(QChar());
            return;
        }
        // Radio buttons are never relabelled, so theirs are written at once.
        QString text = want.text;
        text.remove(QRegularExpression("&(?!&)"));
        if (letter) text.insert(placeOf(text, *letter), '&');
        want.radio->setText(text);
    };
    std::map<int, std::vector<const Wanting*>> wanting;
    for (const Wanting& want : candidates) {
        if (const auto own = mnemonicOf(want.text); own && isFree(*own, want.page))
            taken[want.page].insert(*own);
        else
            wanting[want.page].push_back(&want);
    }
    // Page by page, the whole window first: each control takes a free letter if it can, and otherwise one that
    // another control of its page can give up for one of its own other letters.
    for (auto& [page, group] : wanting) {
        std::vector<QString> letters;
        for (const Wanting* want : group) {
            QString text = want->text;
            letters.push_back(lettersOf(text.remove(QRegularExpression("&(?!&)"))));
        }
        std::map<QChar, std::size_t> owner;
        std::vector<std::optional<QChar>> chosen(group.size());
        const auto usable = [&, page = page](QChar letter) { return isFree(letter, page); };
        const auto settled = [&](std::size_t index) { return rank(*controls_[group[index]->id]) == 0; };
        std::function<bool(std::size_t, std::set<QChar>&)> claim = [&](std::size_t index, std::set<QChar>& seen) {
            for (const QChar letter : letters[index]) {
                if (!usable(letter) || !seen.insert(letter).second) continue;
                // The buttons that close the window keep the letters they chose.
                const auto held = owner.find(letter);
                if (held != owner.end() && (settled(held->second) || !claim(held->second, seen))) continue;
                owner[letter] = index;
                chosen[index] = letter;
                return true;
            }
            return false;
        };
        for (std::size_t index = 0; index < group.size(); ++index) {
            const auto free = std::ranges::find_if(
                letters[index], [&](QChar letter) { return usable(letter) && !owner.contains(letter); });
            if (free != letters[index].end()) {
                owner[*free] = index;
                chosen[index] = *free;
                continue;
            }
            std::set<QChar> seen;
            claim(index, seen);
        }
        for (std::size_t index = 0; index < group.size(); ++index) give(*group[index], chosen[index]);
    }
    for (int id = 1; id < std::ssize(controls_); ++id) {
        if (controls_[id]->kind == Kind::Tab && mnemonics_.contains(id)) {
            auto* sheet = static_cast<QTabWidget*>(widgets_[parents_[id]]);
            sheet->setTabText(sheet->indexOf(widgets_[id]), withMnemonic(id, controls_[id]->text));
        }
    }
}

/// A letter chosen here takes the place of the one that the text brought, if any; a null letter leaves it without.
QString WindowDialog::withMnemonic(int id, const std::string& text) const {
    QString shown = qt(text);
    const auto found = mnemonics_.find(id);
    if (found == mnemonics_.end()) return shown;
    shown.remove(QRegularExpression("&(?!&)"));
    if (found->second.isNull()) return shown;
    if (const qsizetype at = placeOf(shown, found->second); at >= 0) shown.insert(at, '&');
    return shown;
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
