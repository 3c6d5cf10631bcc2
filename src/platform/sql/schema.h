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

/// What a text column holds, which says what it accepts. A code is compared by bytes, in memory and in statements, and
/// so refuses trailing blanks; the others take them, and do not count them in the width. Codes, flags and clipped
/// codes refuse control characters and every blank but the space, which would read as something else.
enum class TextKind { Code, State, Clipped, Text };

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
    /// Codes that the program reads clipped and never compares in a statement, such as a module's name.
    std::vector<std::string_view> clippedColumns = {};
    /// Free text other than names: descriptions, titles, details, addresses.
    std::vector<std::string_view> textColumns = {};

    bool stored() const { return !keys.empty(); }
    const Field& field(std::string_view column) const;
    bool isNameColumn(std::string_view column) const;
    bool isStateColumn(std::string_view column) const;
    TextKind textKind(std::string_view column) const;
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
/// misread: text within its width as its kind says, real days within years 1 to 9999, amounts within `largestAmount`,
/// whole numbers within their field's range. Empty when the type says it all.
std::string columnRule(const TableDefinition& table, const Field& field, Engine engine);
/// A column's type, default and, unless asked otherwise, its rule, as the table's statement declares them.
std::string columnType(const TableDefinition& table, const Field& field, Engine engine, bool withRule = true);
/// The name of the constraint that holds the rule, which the engine's refusal quotes: "MLC.CONCEPTO".
std::string ruleName(const TableDefinition& table, const Field& field);

/// Amounts and hours stay below it, in either sign: a double carries its 15 digits exactly, and sums of them stay far
/// within what a Decimal adds.
inline constexpr double largestAmount = 1e15;

/// "A, B, C"
std::string columnList(const std::vector<std::string_view>& columns, std::string_view prefix = {});

}  // namespace convenios::sql
