// Turns a window's controls into widgets and lays them out.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "desktop/entry_field.h"
#include "desktop/icons.h"
#include "desktop/list_view.h"
#include "desktop/page_view.h"
#include "desktop/qt_text.h"
#include "desktop/window_dialog.h"

namespace convenios::desktop {
namespace {

using ui::Control;
using Kind = Control::Kind;

/// Whether it takes the height that a larger window gives.
bool grows(const Control& control) {
    // A container grows as soon as something at any depth within it does, so a group around a list
    // stretches with the list.
    return control.kind == Kind::List || control.kind == Kind::Document || control.kind == Kind::Page ||
           std::ranges::any_of(control.children, grows);
}

bool fillsWidth(const Control& control) {
    return grows(control) || control.kind == Kind::Progress || control.kind == Kind::Group ||
           control.kind == Kind::Stack || control.kind == Kind::Sheet;
}

// Relies on the order of Kind: whatever is declared from Entry on counts as input unless it is
// excluded here.
bool takesInput(const Control& control) {
    return control.kind >= Kind::Entry && control.kind != Kind::Progress && control.kind != Kind::Button &&
           control.kind != Kind::Document && control.kind != Kind::Page;
}

/// The field that a prompt before it names: the first that takes input, such as a period's year in a row of fields or
/// the first entry of a stack of rows. Without one, the control itself.
const Control& promptedField(const Control& control) {
    if (takesInput(control)) return control;
    // The search goes depth first. A branch without a field returns its own root, which is why the
    // result is tested again before it is taken.
    for (const Control& child : control.children)
        if (const Control& field = promptedField(child); takesInput(field)) return field;
    return control;
}

QLabel* buildDisplay(const Control& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    // A value that happens to contain markup is shown as it is written.
    label->setTextFormat(Qt::PlainText);
    if (control.picture.kind() == Picture::Kind::Number) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QTextBrowser* buildDocument(const Control& control, QWidget* parent) {
    auto* document = new QTextBrowser(parent);
    // The text is set here once: applyValue() does nothing for a document, so a later state does
    // not change it.
    document->setMarkdown(qt(control.text));
    document->document()->setDocumentMargin(12);
    document->setOpenLinks(false);
    document->setMinimumSize(560, 340);
    return document;
}

}  // namespace

// Makes the control's widget, and through buildContainer() those of its children, and records it
// in widgets_ under the control's index in controls_. Labels, displays and values are filled in
// later by apply(). Handlers capture the id and not the control, because apply() replaces the
// state and the controls that controls_ points to.
QWidget* WindowDialog::build(const Control& control, QWidget* parent) {
    const int id = idOf(control);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case Kind::Label: widget = new QLabel(parent); break;
        case Kind::Display: widget = buildDisplay(control, parent); break;
        case Kind::Document: widget = buildDocument(control, parent); break;
        case Kind::Page: widget = new PageView(parent); break;
        case Kind::Progress: widget = new QProgressBar(parent); break;
        case Kind::Button: widget = buildButton(control, parent); break;
        case Kind::List:
            widget = new ListView(
                control,
                [this, id](ui::Event event) {
                    // The list does not know its place in the window, so its events get their id
                    // here.
                    event.control = id;
                    post_(std::move(event));
                },
                parent);
            break;
        case Kind::Entry:
        case Kind::Spin:
        case Kind::Check:
        case Kind::Drop:
        case Kind::Option:
        case Kind::Calendar: widget = buildInput(control, parent); break;
        default: widget = buildContainer(control, parent);
    }
    widget->setToolTip(qt(control.tip));
    // eventFilter() looks the watched widget up in widgets_ to match its keys and to follow a
    // list's focus. Containers with children are left out; the dialog itself is watched
    // separately.
    if (control.children.empty()) widget->installEventFilter(this);
    return widgets_[id] = widget;
}

QWidget* WindowDialog::buildContainer(const Control& control, QWidget* parent) {
    if (control.kind == Kind::Row || control.kind == Kind::Buttons) return buildRow(control, 0, parent);
    if (control.kind == Kind::Sheet) {
        auto* sheet = new QTabWidget(parent);
        for (const Control& tab : control.children) sheet->addTab(build(tab, sheet), qt(tab.text));
        // With a single tab there is nothing to switch to, so Tab passes the sheet by.
        if (control.children.size() == 1) sheet->setFocusPolicy(Qt::NoFocus);
        // Connected after the tabs are added, since adding the first one changes the current tab
        // and would post an event from a window still being built. The text posted is the index
        // from zero: the second tab gives "1".
        connect(sheet, &QTabWidget::currentChanged, this,
            [this, id = idOf(control)](int tab) { postAccepted(id, std::to_string(tab)); });
        return sheet;
    }
    QWidget* const holder = control.kind == Kind::Group ? new QGroupBox(qt(control.text), parent) : new QWidget(parent);
    stack(control, holder, control.kind != Kind::Stack);
    return holder;
}

// Check boxes, drop lists and radio buttons are connected to signals that the user's actions raise
// and setting a value from code does not, so applyValue() can set them without posting the value
// back.
QWidget* WindowDialog::buildInput(const Control& control, QWidget* parent) {
    const int id = idOf(control);
    switch (control.kind) {
        case Kind::Check: {
            auto* check = new QCheckBox(parent);
            connect(check, &QCheckBox::clicked, this, [this, id](bool on) { postAccepted(id, on ? "1" : "0"); });
            return check;
        }
        case Kind::Drop: {
            auto* drop = new QComboBox(parent);
            // The item's value travels as data beside its text: it is what gets posted, and what
            // applyValue() searches for to select the item.
            for (const auto& item : control.items) drop->addItem(qt(item.text), qt(item.value));
            drop->setMinimumWidth(130);
            connect(drop, &QComboBox::activated, this,
                [this, id, drop] { postAccepted(id, drop->currentData().toString().toStdString()); });
            return drop;
        }
        case Kind::Option: {
            auto* box = new QGroupBox(qt(control.text), parent);
            auto* row = new QHBoxLayout(box);
            // The radio buttons are made in the order of the items, and applyValue() and
            // assignMnemonics() pair the two by position. Sharing one parent makes them exclude
            // each other.
            for (const auto& item : control.items) {
                auto* radio = new QRadioButton(qt(item.text), box);
                connect(
                    radio, &QRadioButton::clicked, this, [this, id, value = item.value] { postAccepted(id, value); });
                row->addWidget(radio);
            }
            row->addStretch();
            return box;
        }
        case Kind::Calendar: {
            auto* calendar = new QCalendarWidget(parent);
            calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            // This signal also fires when code changes the date, so applyValue() blocks the
            // calendar's signals while it sets one. Both sides must keep to the same date format.
            connect(calendar, &QCalendarWidget::selectionChanged, this, [this, id, calendar] {
                postAccepted(id, calendar->selectedDate().toString("dd.MM.yyyy").toStdString());
            });
            // Enter or a double click on a day confirms the window as its default button would.
            connect(calendar, &QCalendarWidget::activated, this, [this] { pressDefaultButton(); });
            return calendar;
        }
        default:
            // Entries and spins arrive here. They are also kept in entries_, which commitEntries()
            // walks before a button's press is posted.
            entries_[id] = new EntryField(
                control, [this, id](const std::string& text) { postAccepted(id, text); }, parent);
            return entries_[id]->widget();
    }
}

QWidget* WindowDialog::buildButton(const Control& control, QWidget* parent) {
    auto* button = new QPushButton(iconOf(control.icon), qt(control.text), parent);
    // A button with the focus is the one that Enter presses, and is drawn so.
    button->setAutoDefault(true);
    button->setDefault(control.role == Control::Role::Default);
    if (control.text.empty() || control.text == "...") button->setFixedWidth(30);
    // Taking the focus would have the entry being edited accept its text.
    const bool aside = control.role == Control::Role::Cancel || control.role == Control::Role::Help;
    if (aside) button->setFocusPolicy(Qt::TabFocus);
    // Other buttons first have the entries accept their text, and the press is dropped if one
    // refuses. Cancel and help post at once, so text that is not acceptable cannot hold them back.
    connect(button, &QPushButton::clicked, this, [this, id = idOf(control), aside] {
        if (aside || commitEntries()) post_({ui::Event::Kind::Pressed, id});
    });
    return button;
}

// Lays the children out from firstChild on. stack() passes 1 when it has already put the row's
// leading label in its own column.
QWidget* WindowDialog::buildRow(const Control& row, std::size_t firstChild, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, row.kind == Kind::Buttons ? 4 : 0, 0, 0);
    // Space ahead of the buttons pushes them to the right.
    if (row.kind == Kind::Buttons) layout->addStretch();
    for (std::size_t i = firstChild; i < row.children.size(); ++i) {
        const Control& child = row.children[i];
        if (i > firstChild && (child.kind == Kind::Label || child.kind == Kind::Display || child.kind == Kind::Stack))
            layout->addSpacing(8);
        // Spare width is shared by these weights: a list beside a progress bar gets three parts to
        // its one, while a plain entry keeps its own width.
        layout->addWidget(build(child, holder), grows(child) ? 3 : fillsWidth(child) ? 1 : 0);
        // A label within a row names the field after it, whose letter it then carries.
        const bool prompts = i > firstChild && row.children[i - 1].kind == Kind::Label && takesInput(child);
        if (prompts) static_cast<QLabel*>(widgets_[idOf(row.children[i - 1])])->setBuddy(widgets_[idOf(child)]);
    }
    // When nothing in the row takes the spare width, an empty stretch at the end does, and the
    // fields stay together on the left.
    if (row.kind == Kind::Row && !std::ranges::any_of(row.children, fillsWidth)) layout->addStretch();
    return holder;
}

// Puts the children one below another in a grid of two columns. Prompts share the first, so the
// fields after them line up in the second, which takes the spare width.
void WindowDialog::stack(const Control& container, QWidget* holder, bool margins) {
    auto* grid = new QGridLayout(holder);
    if (!margins) grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    int line = 0;
    const auto addSlack = [&] { grid->setRowStretch(line++, 1); };
    bool slackNeeded = !grows(container);
    for (const Control& child : container.children) {
        if (child.kind == Kind::Buttons && &child == &container.children.back() && std::exchange(slackNeeded, false))
            addSlack();
        if (child.kind == Kind::Row && child.children.size() > 1 && child.children.front().kind == Kind::Label) {
            auto* prompt = static_cast<QLabel*>(build(child.children.front(), holder));
            grid->addWidget(prompt, line, 0);
            // This row does not pass through build(), so its widget is recorded here. The prompt
            // lies outside that widget and is hidden with the row through parents_, not by Qt.
            grid->addWidget(widgets_[idOf(child)] = buildRow(child, 1, holder), line, 1);
            // The buddy can be set only once buildRow() has made the field's widget.
            prompt->setBuddy(widgets_[idOf(promptedField(child.children[1]))]);
        } else {
            // Anything else spans both columns. A button outside a stack keeps its natural width
            // at the left instead of filling the line.
            grid->addWidget(build(child, holder), line, 0, 1, 2,
                child.kind == Kind::Button && container.kind != Kind::Stack ? Qt::AlignLeft : Qt::Alignment());
        }
        grid->setRowStretch(line++, grows(child) ? 1 : 0);
    }
    if (slackNeeded) addSlack();
}

}  // namespace convenios::desktop
