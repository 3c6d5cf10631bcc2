/*
 * Runs the selection once to keep a key and an optional locator text per row, on which reading by
 * position and both searches then work without querying the whole table again.
 */
#include "sql/view.h"

#include <algorithm>

namespace convenios {

Status View::open(std::string_view condition, std::string_view order, std::string_view locatorColumn) {
    const sql::TableDefinition& table = table_.definition();
    const std::string identity = sql::columnList(table.identity(), "A.");
    std::string selection = " FROM " + std::string(table.name) + " A";
    if (!isBlank(condition)) selection.append(" WHERE ").append(condition);
    // Ending on the identity gives rows that tie in `order` one fixed sequence, so that `stream`,
    // which runs this text again, can follow the same positions.
    selection.append(" ORDER BY ").append(order).append(isBlank(order) ? "" : ", ").append(identity);

    Rows rows("SELECT " + identity + (locatorColumn.empty() ? "" : ", A.") + std::string(locatorColumn) + selection);
    if (rows.failed()) return rows.status();
    const int keyColumns = static_cast<int>(table.identity().size());
    std::vector<std::string> identities, locatorValues;
    while (rows.next()) {
        std::string& key = identities.emplace_back();
        for (int column = 0; column < keyColumns; ++column) key.append(rows.text(column)).push_back('\0');
        if (!locatorColumn.empty()) locatorValues.push_back(rows.text(keyColumns));
    }
    // Nothing is replaced until every key has arrived, so a rejected or interrupted query leaves
    // the earlier selection whole.
    selection_ = std::move(selection);
    identities_ = std::move(identities);
    locatorValues_ = std::move(locatorValues);
    locatesNames_ = table.isNameColumn(locatorColumn);
    return {};
}

bool View::read(std::size_t position) {
    std::vector<std::string> key = split(identities_.at(position), '\0');
    // Each column's text ends in a NUL, the last one too, so the split leaves an empty piece at
    // the end, which `end() - 1` drops.
    if (table_.fetchRow(sql::CellRow(key.begin(), key.end() - 1))) return true;
    table_.clear();
    return false;
}

std::size_t View::positionOfBuffer() const {
    std::string key;
    for (const sql::Cell& cell : table_.identity()) key.append(sql::textOf(cell)).push_back('\0');
    return std::ranges::find(identities_, key) - identities_.begin();
}

std::size_t View::locate(std::string_view text) const {
    // A name is found in whatever letter case it is typed.
    const std::string name = upper(text);
    const auto found = std::ranges::find_if(locatorValues_, [&](const std::string& value) {
        return locatesNames_ ? compareSpanish(upper(value), name) >= 0 : value >= text;
    });
    // With 5 rows and no match this is min(5, 4) = 4, the last row; with no rows it is min(0, 0) =
    // 0.
    return std::min<std::size_t>(found - locatorValues_.begin(), std::max<std::size_t>(size(), 1) - 1);
}

}  // namespace convenios
