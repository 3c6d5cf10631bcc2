// The widgets of one window.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <set>

#include "ui/frontend.h"

class QGridLayout;
class QLabel;

namespace convenios::desktop {

/// The width at which a title bar, with its bold type and its buttons, shows the window's whole title.
int widthForTitle(const QWidget& window);

class EntryField;

class WindowDialog : public QDialog {
public:
    WindowDialog(const ui::WindowState& state, std::function<void(ui::Event)> post, QWidget* parent);

    void apply(const ui::WindowState& state);

    /// Indexed by control id, as in events.
    const std::vector<const ui::Control*>& controls() const { return controls_; }
    QWidget* widget(int id) const { return widgets_[id]; }
    /// Null unless the control is an entry or a spin box.
    EntryField* entry(int id) const { return entries_.contains(id) ? entries_.at(id) : nullptr; }
    /// Whether the control can be seen once its tab is chosen.
    bool offered(int id) const;
    /// Chooses the tabs on which the control lies.
    void reveal(int id);
    /// False when an entry refuses its text.
    bool commitEntries();

private:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int idOf(const ui::Control& control) const;
    QWidget* build(const ui::Control& control, QWidget* parent);
    QWidget* buildContainer(const ui::Control& control, QWidget* parent);
    QWidget* buildInput(const ui::Control& control, QWidget* parent);
    QWidget* buildButton(const ui::Control& control, QWidget* parent);
    QWidget* buildRow(const ui::Control& row, std::size_t firstChild, QWidget* parent);
    void stack(const ui::Control& container, QWidget* holder, bool margins);
    void applyVisibility(int id);
    void applyValue(int id);
    void focus(int id);
    void pressDefaultButton();
    void drawDefault(const ui::Control* list);
    void assignMnemonics();
    QString withMnemonic(int id, const std::string& text) const;
    void postAccepted(int id, std::string text);

    ui::WindowState state_;
    QLabel* status_ = nullptr;
    std::function<void(ui::Event)> post_;
    std::vector<const ui::Control*> controls_;
    std::vector<int> parents_;
    std::vector<QWidget*> widgets_;
    std::map<int, EntryField*> entries_;
    /// The letters given to controls whose texts have none, or whose own letter an earlier control has.
    std::map<int, QChar> mnemonics_;
};

}  // namespace convenios::desktop
