// The vocabulary in which windows are declared. A control that shows a published field is named after it.
#pragma once

#include "ui/control.h"

namespace convenios::ui {

Control container(Control::Kind kind, std::string text, std::vector<Control> children);

/// Its children stand one under the other.
template <class... Children>
Control Window(std::string title, Children... children) {
    return container(Control::Kind::Window, std::move(title), {Control(std::move(children))...});
}

/// Side by side. A leading label is the prompt, "?FIRST:Prompt" after the control that follows it, and lines up
/// with the prompts of the rows around.
template <class... Children>
Control Row(Children... children) {
    return container(Control::Kind::Row, {}, {Control(std::move(children))...});
}

/// One under the other, as a column within a row.
template <class... Children>
Control Stack(Children... children) {
    return container(Control::Kind::Stack, {}, {Control(std::move(children))...});
}

template <class... Children>
Control Group(std::string title, Children... children) {
    return container(Control::Kind::Group, std::move(title), {Control(std::move(children))...});
}

template <class... Tabs>
Control Sheet(Tabs... tabs) {
    return container(Control::Kind::Sheet, {}, {std::move(tabs)...}).named("?CurrentTab");
}

template <class... Children>
Control Tab(std::string title, Children... children) {
    return container(Control::Kind::Tab, std::move(title), {Control(std::move(children))...});
}

/// A row of buttons against the right edge.
template <class... Children>
Control Buttons(Children... buttons) {
    return container(Control::Kind::Buttons, {}, {Control(std::move(buttons))...});
}

Control Label(std::string text);
Control Display(Variable variable, std::optional<Picture> picture = {});
Control Entry(Variable variable, std::optional<Picture> picture = {});
/// An entry whose text belongs to no variable, for a browse to search by.
Control Locator(std::string name, Picture picture);
Control Spin(Variable variable, std::optional<Picture> picture = {});
Control Check(Variable variable, std::string text);
/// Items are "Normal|Columnaria" or, with the values to store, "Empleado|#E|Tercero|#T".
Control Drop(Variable variable, std::string_view items);
Control Option(Variable variable, std::string title, std::string_view items);
Control Progress(Variable variable, int maximum);
Control List(std::string name, std::vector<Column> columns);
Control Calendar(Variable date);
/// Read-only Markdown.
Control Document(std::string markdown);

Control Button(std::string name, std::string text, Icon icon = Icon::None);
/// The one that Enter presses.
Control DefaultButton(std::string name, std::string text = "Aceptar", Icon icon = Icon::Accept);
/// Closes the window, cancelled.
Control CloseButton(std::string name = "?Close", std::string text = "Salir");
Control CancelButton(std::string name = "?Cancel", std::string text = "Cancelar");
Control HelpButton(std::string text = "Ayuda");
Control LookupButton(std::string name);
Control CalendarButton(std::string name);

}  // namespace convenios::ui
