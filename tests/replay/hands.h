// Works the widgets of one window as a person would, and reads what they show.
#pragma once

#include "desktop/desktop.h"
#include "desktop/window_dialog.h"

class QTableView;

namespace convenios::replay {

/// Throws Failure for what a person could not do. A control on another tab is reached by choosing that tab.
class Hands {
public:
    /// On the topmost window.
    explicit Hands(desktop::Desktop& desktop);

    bool has(const std::string& control) const { return search(control) >= 0; }

    void type(const std::string& control, const std::string& text);
    void check(const std::string& control, bool on);
    void click(const std::string& control);
    /// `row` is the text of one of its cells, or "@3".
    void clickRow(const std::string& control, const std::string& row, bool twice);
    /// Transcript lines: the value, or the rows of a list.
    std::vector<std::string> read(const std::string& control);
    /// "hidden", "disabled", "read-only" or "enabled", then " focused" and " red" where they apply.
    std::string state(const std::string& control) const;
    /// "none" when a list shows all of its columns, or "scrolled 120 of 340" across.
    std::string sideways(const std::string& control) const;
    std::string headings(const std::string& control) const;
    /// The texts of the window's buttons, check boxes, tabs and prompts, with their "&", in the order of the tab key.
    std::string mnemonics() const;
    /// "Letra : disabled | Tamaño : disabled": each prompt that names a field other than a display, and whether it
    /// looks enabled.
    std::string prompts() const;
    /// The text of the button drawn as the default, or nothing.
    std::string drawnDefault() const;
    /// The first control of that kind.
    const ui::Control& only(ui::Control::Kind kind) const;

    static void press(QWidget& window, const std::string& key);

private:
    int search(const std::string& control) const;
    int find(const std::string& control) const;
    /// Finds a control that can be used now, and brings it into view.
    int reach(const std::string& control);
    void typeInEntry(desktop::EntryField& entry, const std::string& text);
    QTableView& list(int id) const;
    std::vector<std::string> cells(QTableView& list, int row);

    desktop::Desktop& desktop_;
    desktop::WindowDialog& window_;
};

/// The text of a button or tab as a script names it.
std::string withoutMnemonic(std::string_view text);

}  // namespace convenios::replay
