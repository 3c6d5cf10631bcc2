// The widget of a list. It holds one page of the rows and asks for others as they come into view.
#pragma once

#include <QTableView>
#include <functional>

#include "ui/frontend.h"

namespace convenios::desktop {

// Naming the class is enough for the pointer below; code that uses its members needs the full
// definition.
class ListModel;

class ListView : public QTableView {
public:
    ListView(const ui::Control& control, std::function<void(ui::Event)> post, QWidget* parent);

    void apply(const ui::Control& control);
    QSize sizeHint() const override;

private:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Qt passes a null event when the program, not the user, moves the selection, so an override
    // must allow for that.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void keyboardSearch(const QString& text) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void postRow(ui::Event::Kind kind, int row);
    void askForVisibleRows();
    void widenColumns();
    int room() const;
    int cellMargins() const;
    int headingMargins() const;

    ListModel* model_;
    // Held by value, so whatever the callable captures must stay valid for as long as this widget
    // may call it.
    std::function<void(ui::Event)> post_;
    std::vector<int> widths_;
    bool applying_ = false, hadRows_ = false;
    // Model rows count from 0, so -1 matches none of them.
    int askedFor_ = -1;
    QString searched_;
    qint64 searchedAt_ = 0;
};

}  // namespace convenios::desktop
