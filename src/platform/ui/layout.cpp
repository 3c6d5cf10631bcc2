/*
 * Builds the Control values from which a window's layout is composed. The controls bound to a
 * variable go through showing(), which settles their picture and name, and the button builders add
 * a role to a plain button. Container() assembles the finished pieces into a tree and names a
 * field's prompt, which the form later looks up for its messages.
 */
#include "ui/layout.h"

#include "runtime/record.h"

namespace convenios::ui {
namespace {

using Kind = Control::Kind;

// Without a given picture the variable's type decides it. The name is the variable's label behind
// a question mark, so the label GLO:CONVENIO gives "?GLO:CONVENIO"; a variable without a label
// leaves the control unnamed.
Control showing(Kind kind, Variable variable, std::optional<Picture> picture = {}, std::string text = {}) {
    Control control(kind, std::move(text));
    control.variable = variable;
    control.picture = picture.value_or(Picture::of(variable.type()));
    if (const std::string label = labelOf(variable); !label.empty()) control.name = "?" + label;
    return control;
}

// A piece starting with "#" sets the value of the item before it, so the list must not begin with
// one. "Sí|#1|No" gives the text "Sí" with the value "1", and "No" with the value "No".
Control withItems(Control control, std::string_view items) {
    for (const std::string& piece : split(items, '|')) {
        if (piece.starts_with('#'))
            control.items.back().value = piece.substr(1);
        else
            control.items.push_back({piece, piece});
    }
    return control;
}

Control withRole(Control button, Control::Role role) {
    button.role = role;
    return button;
}

}  // namespace

Control container(Kind kind, std::string text, std::vector<Control> children) {
    // Only a row that starts with a label followed by something else counts as prompted. A label
    // named by hand keeps its name, and nothing is derived from an unnamed neighbour: before
    // "?GLO:CONVENIO" the label becomes "?GLO:CONVENIO:Prompt".
    const bool prompted = kind == Kind::Row && children.size() > 1 && children[0].kind == Kind::Label;
    if (prompted && children[0].name.empty() && !children[1].name.empty())
        children[0].name = children[1].name + ":Prompt";
    Control control(kind, std::move(text));
    control.children = std::move(children);
    return control;
}

Control Label(std::string text) {
    return Control(Kind::Label, std::move(text));
}
Control Display(Variable variable, std::optional<Picture> picture) {
    return showing(Kind::Display, variable, picture);
}
Control Entry(Variable variable, std::optional<Picture> picture) {
    return showing(Kind::Entry, variable, picture);
}
Control Locator(std::string name, Picture picture) {
    // No variable is bound, so the name must be given for a browse to find the entry; the browse
    // searches by the control's shown value instead.
    return showing(Kind::Entry, {}, picture).named(std::move(name));
}
Control Spin(Variable variable, std::optional<Picture> picture) {
    return showing(Kind::Spin, variable, picture);
}
Control Check(Variable variable, std::string text) {
    return showing(Kind::Check, variable, {}, std::move(text));
}
Control Drop(Variable variable, std::string_view items) {
    return withItems(showing(Kind::Drop, variable), items);
}
Control Calendar(Variable date) {
    return showing(Kind::Calendar, date);
}
Control Document(std::string markdown) {
    return Control(Kind::Document, std::move(markdown));
}

Control Option(Variable variable, std::string title, std::string_view items) {
    return withItems(showing(Kind::Option, variable, {}, std::move(title)), items);
}

Control Progress(Variable variable, int maximum) {
    // The picture is fixed here, so the variable's type does not choose it.
    Control bar = showing(Kind::Progress, variable, "@n_11");
    bar.scale = maximum;
    return bar;
}

Control List(std::string name, std::vector<Column> columns) {
    // The list has no variable of its own; its columns carry them, and the name is what a browse
    // attaches to.
    Control list = Control(Kind::List).named(std::move(name));
    list.columns = std::move(columns);
    return list;
}

Control Button(std::string name, std::string text, Icon icon) {
    return Control(Kind::Button, std::move(text)).named(std::move(name)).withIcon(icon);
}

Control DefaultButton(std::string name, std::string text, Icon icon) {
    return withRole(Button(std::move(name), std::move(text), icon), Control::Role::Default);
}

Control CloseButton(std::string name, std::string text) {
    return withRole(Button(std::move(name), std::move(text), Icon::Exit), Control::Role::Cancel);
}

Control CancelButton(std::string name, std::string text) {
    // Differs from a close button only in its icon; the Cancel role is kept, so both are treated
    // alike.
    return CloseButton(std::move(name), std::move(text)).withIcon(Icon::Cancel);
}
Control HelpButton(std::string text) {
    return withRole(Button("?Help", std::move(text), Icon::Help), Control::Role::Help);
}
Control LookupButton(std::string name) {
    // The Lookup role, shared with the calendar button, is what moves the focus on to the next
    // field after the lookup returns.
    return withRole(Button(std::move(name), "...").withTip("Buscar"), Control::Role::Lookup);
}
Control CalendarButton(std::string name) {
    return withRole(Button(std::move(name), {}, Icon::Calendar).withTip("Calendario"), Control::Role::Lookup);
}

}  // namespace convenios::ui
