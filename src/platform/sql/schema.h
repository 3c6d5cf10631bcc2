// What the database layer knows of the tables: their fields and keys, and the SQL that creates them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/record.h"
#include "sql/connection.h"

namespace convenios::sql {

struct Key {
    std::string_view name;
    std::vector<std::string_view> columns;
    bool unique = false;
};

inline Key uniqueKey(std::string_view name, std::vector<std::string_view> columns) {
    return {name, std::move(columns), true};
}
inline Key key(std::string_view name, std::vector<std::string_view> columns) {
    return {name, std::move(columns), false};
}

/// A table as the dictionary declares it. One without keys only carries statements and is not stored.
struct TableDefinition {
    std::string_view name;
    const Layout& fields;
    /// The first is the key of `lookup`.
    std::vector<Key> keys = {};
    /// Columns that hold people's or companies' names, which sort the Spanish way.
    std::vector<std::string_view> nameColumns = {};
    /// Columns other than dates that accept NULL.
    std::vector<std::string_view> nullableColumns = {};
    /// Flags, states and codes whose blank means none or all, read through the rule of suite/states: other programs
    /// may leave trailing blanks in them, which are not counted.
    std::vector<std::string_view> stateColumns = {};

    bool stored() const { return !keys.empty(); }
    const Field& field(std::string_view column) const;
    bool isNameColumn(std::string_view column) const;
    bool isStateColumn(std::string_view column) const;
    /// The columns that tell one row from every other: the surrogate key, or else the first key.
    std::vector<std::string_view> identity() const;
};

using Schema = std::vector<const TableDefinition*>;

/// Letter case does not count. Null when there is no such table.
const TableDefinition* findTable(const Schema& schema, std::string_view name);

/// The statements that create the table and its indexes.
std::string creationScript(const TableDefinition& table, Engine engine);
/// The statement that creates the table alone, under that name.
std::string tableStatement(const TableDefinition& table, Engine engine, std::string_view name);

/// What a column accepts beyond its type, by the kind of its field, so that no writer stores what the program would
/// misread: text within its width and without trailing blanks (a state's are allowed and not counted), real dates,
/// finite numbers of a numeric type. Empty when the type says it all.
std::string columnRule(const TableDefinition& table, const Field& field, Engine engine);
/// The name of the constraint that holds the rule, which the engine's refusal quotes: "MLC.CONCEPTO".
std::string ruleName(const TableDefinition& table, const Field& field);

/// "A, B, C"
std::string columnList(const std::vector<std::string_view>& columns, std::string_view prefix = {});

}  // namespace convenios::sql
