// A list over a table: filter, sort orders with their locators, and the actions that update its rows.
#pragma once

#include "sql/view.h"
#include "ui/window_manager.h"

namespace convenios::ui {

/// Between events the table's buffer holds the highlighted row, prepared like any other.
class Browse : private ListSource {
public:
    struct SortOrder {
        /// SQL; the table is also called "A".
        std::string order;
        /// The column that typing searches, in the list itself or in the entry `locator`.
        std::string column = {};
        std::string locator = {};
    };

    struct Definition {
        std::string list = "?Browse:1";
        /// An SQL condition; the table is also called "A".
        std::string filter = {};
        /// One, or one for each tab of the sheet "?CurrentTab".
        std::vector<SortOrder> orders = {};
        /// Fills the columns that are not fields of the row in the table's buffer.
        Handler prepareRow = {};
        /// Runs whenever the rows have been selected anew; totals belong here.
        std::function<void(Browse&)> reloaded = {};
    };

    /// Selects the rows at once.
    Browse(WindowManager& window, FileManager& table, Definition definition);

    /// Selects the rows anew and keeps the highlight's position.
    void reset();
    void setFilter(std::string filter);
    /// Highlights the row that the table's buffer holds, if it is listed.
    void highlightBuffer();
    /// Reads the highlighted row again; false, with the buffer cleared, when there is none.
    bool readSelected();
    /// Reads and prepares every row of the selection, in its order.
    void forEachRow(const Handler& take);

    /// Has "?Insert", "?Change" and "?Delete" call `form`, with the row or a cleared record in the buffer. The list's
    /// keys and double click offer what those buttons offer now; it has a context menu only if they offer all three.
    void allowUpdates(std::function<Response(Request)> form);

private:
    std::size_t size() const override { return view_.size(); }
    void visit(std::size_t first, std::size_t count, const Handler& show) override;
    bool live() const override { return false; }
    void selected(std::size_t row) override { read(row); }
    void typed(std::string_view text) override;

    SortOrder& currentOrder();
    bool read(std::size_t row);
    void update(Request request);

    WindowManager& window_;
    View view_;
    Definition definition_;
    std::function<Response(Request)> form_;
};

}  // namespace convenios::ui
