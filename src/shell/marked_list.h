// A list over a queue whose rows the user marks, by a click or the space bar, for a process to take.
#pragma once

#include "ui/layout.h"
#include "ui/window_manager.h"

namespace convenios {

/// The base of a row that can be marked.
struct MarkedRow {
    Byte MARCA = 0;
    Long MARCA_ICON = ui::BoxOff;

    void mark(bool marked) {
        MARCA = marked;
        MARCA_ICON = marked ? ui::BoxOn : ui::BoxOff;
    }
    void toggleMark() { mark(MARCA != 1); }
};

/// The queue behind such a list, with the list's mark column and its two buttons.
template <std::derived_from<MarkedRow> Row>
class MarkedList : public Queue<Row> {
public:
    /// The names of the list and of the buttons "Desmarcar" and "Invertir Marcas".
    MarkedList(std::string list, std::string unmark, std::string invert)
        : list_(std::move(list)), unmark_(std::move(unmark)), invert_(std::move(invert)) {}

    ui::Column markColumn() { return ui::Column("", this->MARCA, "@n3").withMark(this->MARCA_ICON); }
    ui::Control unmarkButton() const { return ui::Button(unmark_, "Desmarcar", ui::Icon::Delete); }
    ui::Control invertButton() const { return ui::Button(invert_, "Invertir Marcas", ui::Icon::Mark); }

    void attachTo(ui::WindowManager& window) {
        window.attach<Row>(list_, *this);
        window.onRowClicked(list_, [this, &window] { (*this)[window.choice(list_).value()].toggleMark(); });
        window.on(unmark_, [this] {
            for (Row& row : *this) row.mark(false);
        });
        window.on(invert_, [this] {
            for (Row& row : *this) row.toggleMark();
        });
    }

private:
    std::string list_, unmark_, invert_;
};

}  // namespace convenios
