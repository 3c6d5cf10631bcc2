// An ordered, filtered selection of a table's rows that can be read at any position.
#pragma once

#include "sql/table.h"

namespace convenios {

/// Holds only the keys of its rows, so that a list over a large table stays small and reads just what it shows.
class View {
public:
    explicit View(FileManager& table) : table_(table) {}

    FileManager& table() const { return table_; }

    /// Selects the rows. In `condition` and `order`, either of which may be empty, the table is also called "A".
    /// `locatorColumn` is the column that `locate` searches.
    Status open(std::string_view condition, std::string_view order, std::string_view locatorColumn = {});

    std::size_t size() const { return identities_.size(); }
    /// Reads a row into the table's buffer. When it has been deleted meanwhile, the buffer is cleared.
    bool read(std::size_t position);
    /// All the rows, whole and in order, through the table's buffer.
    Rows stream() { return table_.query("SELECT *" + selection_).orThrow(); }
    /// The position of the row that the table's buffer holds, or `size()`.
    std::size_t positionOfBuffer() const;
    /// The first row whose locator column is not below the text; the last row when all are.
    std::size_t locate(std::string_view text) const;

private:
    FileManager& table_;
    /// The statement from its FROM on.
    std::string selection_;
    /// Per row, the identity columns joined with NULs.
    std::vector<std::string> identities_;
    std::vector<std::string> locatorValues_;
    bool locatesNames_ = false;
};

}  // namespace convenios
