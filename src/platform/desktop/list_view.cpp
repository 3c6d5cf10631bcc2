/*
 * Shows a list of which only one page of rows is held at a time. `apply` puts the procedure's page
 * into the model, widens the columns and moves the highlight; scrolling or resizing then has
 * `askForVisibleRows` post a request when the rows in view are not held, and the answer comes back
 * through `apply`. What the user does with the rows is posted as events for the procedure to act
 * on. While `applying_` is set, changes of the current row and of the scroll position post
 * nothing.
 */
#include "desktop/list_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <numeric>

#include "desktop/column_widths.h"
#include "desktop/qt_text.h"

namespace convenios::desktop {

using Kind = ui::Event::Kind;

// Reports the total number of rows but has the cells of the current page alone; rows outside it
// show blank until their page arrives. The view, the header and the delegate read its public
// fields directly.
class ListModel : public QAbstractTableModel {
public:
    ListModel(const ui::Control& control, QObject* parent)
        : QAbstractTableModel(parent), columns(control.columns), headings(control.columns.size()) {}

    void replace(const ui::Control& control) {
        // A reset drops the current row and the selection, so it is made only when the number of
        // rows changes. Otherwise no signal goes out, and `ListView::apply` repaints the view
        // itself.
        const bool resized = control.page.total != page.total;
        if (resized) beginResetModel();
        columns = control.columns;
        page = control.page;
        if (resized) endResetModel();
    }

    // The lower bound is tested first, so nothing is subtracted for a row before the page. A page
    // of 20 rows that begins at 40 holds 40 to 59.
    bool holds(int row) const { return row >= static_cast<int>(page.first) && row - page.first < page.rows.size(); }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(page.total); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal) return {};
        if (role == Qt::TextAlignmentRole) return alignment(section);
        // A screen reader gets the heading unbroken, whatever is shown.
        if (role == Qt::AccessibleTextRole) return qt(columns[section].heading);
        const QString& heading = headings[section].isEmpty() ? qt(columns[section].heading) : headings[section];
        // Puts a blank on either side of each line, so "Fecha\npago" becomes " Fecha \n pago ";
        // `headingMargins` counts these two blanks.
        return role == Qt::DisplayRole ? ' ' + QString(heading).replace('\n', " \n ") + ' ' : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!holds(index.row())) return {};
        const ui::Cell& cell = page.rows[index.row() - page.first][index.column()];
        switch (role) {
            case Qt::DisplayRole: return qt(cell.text);
            case Qt::TextAlignmentRole: return alignment(index.column());
            // An empty value leaves the colour to the palette, so that a cell without a colour of
            // its own follows the style.
            case Qt::ForegroundRole: return cell.colour == ui::defaultColour ? QVariant() : colourOf(cell.colour);
            case Qt::CheckStateRole:
                // Without a mark the value must be empty: even `Unchecked` would draw a box.
                return cell.mark == ui::NoMark ? QVariant() : cell.mark == ui::BoxOn ? Qt::Checked : Qt::Unchecked;
            default: return {};
        }
    }

    std::vector<ui::Column> columns;
    /// A heading as shown, over two lines where it is wider than what its column shows.
    std::vector<QString> headings;
    ui::ListPage page;

private:
    int alignment(int column) const {
        // A column of marks stays on the left even when its picture is a number.
        const bool number = columns[column].picture.kind() == Picture::Kind::Number && !columns[column].mark;
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
};

namespace {

constexpr int widestList = 1200, widestTextColumn = 330, markColumn = 26, rowsShown = 11;
/// What a window puts around a list within the room that it takes of the screen, as WindowDialog bounds it.
constexpr int windowMargins = 48, narrowestScreen = 1024;
constexpr double windowShare = 0.95;

/// Keeps a number apart from the text that follows it. A mark shows as its box alone.
class PaddedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The cast relies on the list having a ListModel set directly, with no proxy between.
        const ui::Column& column = static_cast<const ListModel*>(index.model())->columns[index.column()];
        option->text = column.mark ? QString() : ' ' + option->text + ' ';
    }
};

/// Two storeys when some columns stand under a group heading.
class GroupedHeader : public QHeaderView {
public:
    // Keeps a reference to the model's columns, not a copy, so it sees those that `replace` puts
    // in; the model must outlive its painting.
    GroupedHeader(const ListModel& model, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), columns_(model.columns) {}

    QSize sizeHint() const override {
        const bool grouped =
            std::ranges::any_of(columns_, [](const ui::Column& column) { return !column.group.empty(); });
        return {QHeaderView::sizeHint().width(), QHeaderView::sizeHint().height() * (grouped ? 2 : 1)};
    }

private:
    void paintSection(QPainter* painter, const QRect& area, int section) const override {
        const std::string& group = columns_[section].group;
        if (group.empty()) return QHeaderView::paintSection(painter, area, section);

        // Only neighbours are joined: when section 3 of a group over 2 to 4 is painted, the band
        // runs from 2 to 4. Each section paints the whole band, so the group's text stays centred
        // over all of them whichever is repainted.
        int first = section, last = section;
        while (first > 0 && columns_[first - 1].group == group) --first;
        while (last + 1 < count() && columns_[last + 1].group == group) ++last;
        QStyleOptionHeader upper;
        initStyleOption(&upper);
        // The corners of a QRect are inclusive, hence the -1. Of an area 40 high from 0, the band
        // takes 0 to 19, and the section's own heading begins at 20.
        upper.rect = QRect(QPoint(sectionViewportPosition(first), area.top()),
            QPoint(sectionViewportPosition(last) + sectionSize(last) - 1, area.center().y()));
        upper.text = qt(group);
        upper.textAlignment = Qt::AlignCenter;
        painter->save();
        style()->drawControl(QStyle::CE_Header, &upper, painter, this);
        painter->restore();
        QHeaderView::paintSection(painter, area.adjusted(0, upper.rect.height(), 0, 0), section);
    }

    const std::vector<ui::Column>& columns_;
};

}  // namespace

ListView::ListView(const ui::Control& control, std::function<void(ui::Event)> post, QWidget* parent)
    : QTableView(parent),
      model_(new ListModel(control, this)),
      post_(std::move(post)),
      widths_(control.columns.size()) {
    setHorizontalHeader(new GroupedHeader(*model_, this));
    setItemDelegate(new PaddedCells(this));
    setModel(model_);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Rows all have the same fixed height, on which `askForVisibleRows` relies when it divides the
    // height of the view by it.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setEditTriggers(NoEditTriggers);
    // Tab leaves the list for the next control and does not walk through its cells.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    connect(
        this, &QTableView::clicked, this, [this](const QModelIndex& index) { postRow(Kind::Clicked, index.row()); });
    connect(this, &QTableView::doubleClicked, this,
        [this](const QModelIndex& index) { postRow(Kind::Activated, index.row()); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { askForVisibleRows(); });
}

void ListView::apply(const ui::Control& control) {
    const ui::ListPage& page = control.page;
    // These comparisons must come before `replace`, which overwrites the page they look at.
    const bool moved = page.moves != model_->page.moves || page.total != model_->page.total;
    const bool changed = page.first != model_->page.first || page.rows != model_->page.rows;
    // A width of 0 means not yet measured, so this is true on the first call. The list needs at
    // least one column.
    const bool first = widths_.front() == 0;
    // The widths of a list that opened empty were guesses.
    if (!page.rows.empty() && !std::exchange(hadRows_, true)) std::ranges::fill(widths_, 0);
    // Setting the current row and scrolling below would otherwise be posted back to the procedure
    // as if the user had done them.
    applying_ = true;
    model_->replace(control);
    if (first || changed || moved) widenColumns();
    for (int column = 0; column < model_->columnCount(); ++column)
        setColumnHidden(column, control.columns[column].hidden);
    if (moved && page.total > 0) {
        // Scrolling to the highlighted row may also shift the list sideways, so the position
        // across is put back afterwards.
        const int across = horizontalScrollBar()->value();
        const QModelIndex highlighted = model_->index(static_cast<int>(page.selected), std::max(columnAt(0), 0));
        setCurrentIndex(highlighted);
        scrollTo(highlighted);
        horizontalScrollBar()->setValue(across);
    }
    applying_ = false;
    if (first) updateGeometry();
    // With another page in place, the same middle row may be asked for again.
    if (changed) askedFor_ = -1;
    viewport()->update();
    // Only after `applying_` is cleared, or it would return without asking; the new page may not
    // cover what is now in view.
    askForVisibleRows();
}

/// As wide as the screen lets a window be, less what the window puts around the list; on a small screen or none, a
/// list a window may hold.
int ListView::room() const {
    const int screenWidth = screen() ? screen()->availableSize().width() : 0;
    // A screen 1920 wide gives 1824 - 48 = 1776; one 1000 wide is below the limit and gives 1200.
    return screenWidth >= narrowestScreen ? static_cast<int>(screenWidth * windowShare) - windowMargins : widestList;
}

QSize ListView::sizeHint() const {
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    for (int column = 0; column < model_->columnCount(); ++column)
        width += isColumnHidden(column) ? 0 : columnWidth(column);
    return {std::min(width, room()),
        horizontalHeader()->sizeHint().height() + rowsShown * verticalHeader()->defaultSectionSize() + 20};
}

/// What a cell's text takes beyond its own width: the blank on either side and the margins that the style draws, as it
/// measures them itself, and a pixel of slack on either side.
int ListView::cellMargins() const {
    // With a blank of 4 and a style margin of 2, `drawn` is 3 and the result 2 * (4 + 3 + 1) = 16.
    const int drawn = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * (fontMetrics().horizontalAdvance(' ') + drawn + 1);
}

int ListView::headingMargins() const {
    const int drawn = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    return 2 * (horizontalHeader()->fontMetrics().horizontalAdvance(' ') + drawn + 1);
}

/// Columns only grow, so that they stay still while the user scrolls. A number is never cut. Headings stand on one
/// line while the columns fit the room; where they do not, a heading wider than what its column shows takes two lines,
/// and then a text gives up width, down to its heading's widest line.
void ListView::widenColumns() {
    const QFontMetrics metrics = fontMetrics(), headingMetrics = horizontalHeader()->fontMetrics();
    const int cell = cellMargins(), head = headingMargins();
    const std::size_t count = widths_.size();
    for (std::size_t index = 0; index < count; ++index) {
        const ui::Column& column = model_->columns[index];
        const bool text = column.picture.kind() == Picture::Kind::Text;
        // Without rows the picture has to serve: a text of 40 characters counts as min(40, 30) / 2
        // = 15 digits, a number as its full width. `apply` drops these guesses when the first rows
        // come.
        const int usual = !model_->page.rows.empty() ? 0
                          : text                     ? std::min(column.picture.width(), 30) / 2
                                                     : column.picture.width();
        int width = usual * metrics.horizontalAdvance('0');
        for (const auto& row : model_->page.rows)
            width = std::max(width, metrics.horizontalAdvance(qt(row[index].text)));
        if (text) width = std::min(width, widestTextColumn);
        // The column counts itself, so the divisor is at least 1. A group heading of 200 pixels
        // over four columns asks 50 of each, plus the margins.
        const auto sharing = std::ranges::count(model_->columns, column.group, &ui::Column::group);
        const int group = static_cast<int>(headingMetrics.horizontalAdvance(qt(column.group)) / sharing) + head;
        // Taking in the earlier width is what keeps a column from shrinking when a page with
        // shorter texts arrives.
        widths_[index] = std::max({column.mark ? markColumn : width + cell, group, widths_[index]});
    }
    const int across = room() - verticalScrollBar()->sizeHint().width() - 2 * frameWidth();
    std::vector<int> wanted(count), narrowest(count);
    // The first turn measures whole headings and stops there if they fit; the second breaks them.
    // `headings` keeps what the last turn made, which is what the header shows.
    for (const bool broken : {false, true}) {
        for (std::size_t index = 0; index < count; ++index) {
            const ui::Column& column = model_->columns[index];
            QString& heading = model_->headings[index];
            heading = broken ? headingLines(qt(column.heading), widths_[index] - head, headingMetrics) : QString();
            const int headed = widthOf(heading.isEmpty() ? qt(column.heading) : heading, headingMetrics) + head;
            wanted[index] = column.hidden ? 0 : std::max(widths_[index], headed);
            const bool text = column.picture.kind() == Picture::Kind::Text && !column.mark;
            // A column that may not give way has its narrowest width equal to the wanted one; a
            // hidden one has 0 for both and takes no room.
            narrowest[index] = text && !column.hidden ? std::min(headed, wanted[index]) : wanted[index];
        }
        if (std::accumulate(wanted.begin(), wanted.end(), 0) <= across) break;
    }
    // Headings may have gained or lost a line, so the header has to be told to measure and draw
    // itself again.
    if (count > 0) emit model_->headerDataChanged(Qt::Horizontal, 0, static_cast<int>(count) - 1);
    const std::vector<int> shown = fitted(wanted, narrowest, across);
    for (std::size_t index = 0; index < count; ++index)
        if (!model_->columns[index].hidden) setColumnWidth(static_cast<int>(index), shown[index]);
}

void ListView::askForVisibleRows() {
    if (applying_ || model_->rowCount() == 0) return;
    // `rowAt` gives -1 where there is no row, which counts as the first.
    const int top = std::max(rowAt(0), 0);
    const int bottom =
        std::min(top + viewport()->height() / verticalHeader()->defaultSectionSize(), model_->rowCount() - 1);
    const int middle = (top + bottom) / 2;
    // The page is one unbroken run, so holding both ends means holding what lies between. The same
    // middle is not asked for twice while its answer is on the way: rows 100 to 111 in view ask
    // once for 105.
    if ((model_->holds(top) && model_->holds(bottom)) || middle == askedFor_) return;
    postRow(Kind::NeedRows, askedFor_ = middle);
}

void ListView::postRow(Kind kind, int row) {
    // Without a current row Qt gives -1, which would turn into a huge unsigned number.
    if (row >= 0) post_({.kind = kind, .row = static_cast<std::size_t>(row)});
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // A move along the columns of one row is no new selection.
    if (!applying_ && current.row() != previous.row()) postRow(Kind::Selected, current.row());
}

/// The buttons act on the current row, so no click may take its highlight away.
QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    // A click below the last row has no valid index and leaves the selection alone.
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const auto command = QTableView::selectionCommand(index, event);
    return command & QItemSelectionModel::Deselect ? QItemSelectionModel::NoUpdate : command;
}

void ListView::keyboardSearch(const QString& text) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Keys typed close together add up: "c" and then "a" post "c" and "ca", but after a pause the
    // second posts just "a". Qt's own search is not called, since it could look only through the
    // rows held.
    if (now - std::exchange(searchedAt_, now) > 2 * QApplication::keyboardInputInterval()) searched_.clear();
    searched_ += text;
    post_({.kind = Kind::Typed, .text = searched_.toStdString()});
}

void ListView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // These keys go no further, so the table does not handle them as well; with no current
        // row, `postRow` drops the event.
        case Qt::Key_Space: return postRow(Kind::Clicked, currentIndex().row());
        case Qt::Key_Return:
        case Qt::Key_Enter: return postRow(Kind::Activated, currentIndex().row());
        default: QTableView::keyPressEvent(event);
    }
}

/// The rows are what a clerk moves among, so Home and End go to the first and the last row, as Ctrl with them does,
/// and not along the columns of the row.
QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action != MoveHome && action != MoveEnd) || model_->rowCount() == 0)
        return QTableView::moveCursor(action, modifiers);
    // In the column where the row's highlight is seen, so that the list does not scroll sideways.
    const int column = std::max(columnAt(0), 0);
    // The last row counts over the whole list and may not be held yet; scrolling to it then asks
    // for its page.
    return model_->index(action == MoveHome ? 0 : model_->rowCount() - 1, column);
}

void ListView::contextMenuEvent(QContextMenuEvent* event) {
    if (model_->page.menu.empty()) return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [text, key] : model_->page.menu) {
        // Qt shows what follows the tab as the shortcut, at the right of the entry; the text alone
        // does not make the key work.
        const QString shown = qt(text) + "\t" + QKeySequence(qt(key)).toString(QKeySequence::NativeText);
        // The key is copied, because another page, with another menu, may replace this one while
        // the menu is open.
        menu->addAction(shown, this, [this, key = key] { post_({.kind = Kind::Key, .text = key}); });
    }
    // Unlike `exec`, this returns at once, so pages go on being applied while the menu is open.
    menu->popup(event->globalPos());
}

void ListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // A taller view may reach rows beyond the page without the scroll bar having moved.
    askForVisibleRows();
}

}  // namespace convenios::desktop
