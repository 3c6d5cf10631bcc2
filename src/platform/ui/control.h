// A window as data: the tree of its controls, with what each one shows at the moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/picture.h"

namespace convenios::ui {

enum class Icon { None, Accept, Cancel, Exit, Help, Add, Edit, Delete, Run, Search, Calendar, Mark, Print, Export };

/// The values of a column's mark variable.
enum Mark : Long { NoMark = 0, BoxOn = 1, BoxOff = 2 };

/// Colours are 0xBBGGRR.
constexpr Long defaultColour = -1, red = 255, grey = 0x808080;

/// A column of a list. Its variable holds the value of each row in turn.
struct Column {
    Column(std::string heading, Variable variable)
        : Column(std::move(heading), variable, Picture::of(variable.type())) {}
    Column(std::string heading, Variable variable, Picture picture)
        : heading(std::move(heading)), variable(variable), picture(picture) {}

    /// Neighbouring columns under the same group heading share it.
    Column under(std::string text) && { return group = std::move(text), std::move(*this); }
    Column withMark(Variable source) && { return mark = source, std::move(*this); }
    Column withColour(Variable source) && { return colour = source, std::move(*this); }

    std::string heading, group;
    Variable variable, mark, colour;
    Picture picture;
    bool hidden = false;
};

struct Cell {
    std::string text;
    Long mark = NoMark;
    Long colour = defaultColour;

    bool operator==(const Cell&) const = default;
};

/// The part of a list that the front end holds; it asks for other rows as they come into view.
struct ListPage {
    static constexpr std::size_t capacity = 200;

    std::size_t total = 0, first = 0, selected = 0;
    /// Grows whenever the procedure, and not the user, moves the highlight.
    int moves = 0;
    std::vector<std::vector<Cell>> rows;
    /// The commands of the context menu, each with the key that does the same.
    std::vector<std::pair<std::string, std::string>> menu;
};

struct Control {
    enum class Kind {
        Window,
        Row,
        Stack,
        Group,
        Sheet,
        Tab,
        Buttons,
        Label,
        Display,
        Entry,
        Spin,
        Check,
        Drop,
        Option,
        Progress,
        Button,
        List,
        Calendar,
        Document,
        Page,
    };
    /// Enter presses the default button. Cancel and help work even while an entry holds what it cannot take. Once
    /// a lookup has returned, the focus goes on to the next field.
    enum class Role { Plain, Default, Cancel, Help, Lookup };
    /// Field security, which a procedure's own showing and enabling cannot undo.
    enum class Denial { None, Disabled, Hidden };

    struct Item {
        std::string text, value;
    };

    explicit Control(Kind kind, std::string text = {}) : kind(kind), text(std::move(text)) {}
    /// A bare text in a layout is a label.
    Control(const char* label) : Control(Kind::Label, label) {}

    Control named(std::string label) && { return name = std::move(label), std::move(*this); }
    Control withTip(std::string help) && { return tip = std::move(help), std::move(*this); }
    Control withIcon(Icon image) && { return icon = image, std::move(*this); }
    /// An entry as wide as that many characters, whatever its picture takes.
    Control wide(int characters) && { return scale = characters, std::move(*this); }

    bool visible() const { return !hidden && denial != Denial::Hidden; }
    bool enabled() const { return !disabled && denial != Denial::Disabled; }

    Kind kind;
    /// "?GLO:CONVENIO"; empty when nothing refers to the control.
    std::string name;
    std::string text, tip;
    Icon icon = Icon::None;
    Role role = Role::Plain;
    /// The front end looks only at its type.
    Variable variable;
    Picture picture;
    /// The end of a progress bar's range, a page's zoom in percent, or the width of an entry that has one of its own.
    int scale = 0;
    std::vector<Item> items;
    std::vector<Column> columns;
    std::vector<Control> children;

    /// The variable's value as shown; for a sheet, the position of its current tab.
    std::string value;
    ListPage page;
    /// The keys that the procedure answers while the focus is within, such as "Alt+F11".
    std::vector<std::string> keys;
    /// A list's: the button that Enter or a double click on a row presses, drawn as the default while the list has
    /// the focus; empty where the row does what the default button does, or nothing.
    std::string rowButton;
    Long colour = defaultColour;
    bool hidden = false, disabled = false, readOnly = false, required = false;
    Denial denial = Denial::None;
};

/// A control and all within it, parents first. A control's place here is its id in events.
template <class C>
void flatten(C& control, std::vector<C*>& all) {
    all.push_back(&control);
    for (C& child : control.children) flatten(child, all);
}

/// The number, day number or time that a typed text gives the control, or nothing when its picture cannot hold it.
/// An amount's entry takes any amount.
std::optional<double> readTyped(const Control& entry, std::string_view text);

}  // namespace convenios::ui
