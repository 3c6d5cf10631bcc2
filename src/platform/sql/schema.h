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

/// What a text column holds, which says what it accepts. A code is matched by bytes, in a key or in a statement, and
/// so refuses trailing blanks; a flag or state is read through the rule of suite/states, and a clipped code is compared
/// clipped: both take trailing blanks and do not count them in the width. All three hold only the characters of
/// `codeCharacters`, with no blank at the start. Free text takes any text within its width.
enum class TextKind { Code, State, Clipped, Text };

/// A range of Unicode code points, both ends included.
struct CharacterRange {
    char32_t first, last;
};

/// What codes, flags and clipped codes are made of: printable ASCII and the letters of the Latin alphabets, composed.
/// Everything else, such as controls, other blanks, invisible formatting, marks and unassigned code points, would read
/// as something else to a person or to a comparison.
inline constexpr CharacterRange codeCharacters[] = {
    {0x20, 0x7E}, {0xAA, 0xAA}, {0xBA, 0xBA}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x24F}, {0x1E00, 0x1EFF}};
bool isCodeCharacter(char32_t c);

/// A table as the dictionary declares it. One without keys only carries statements and is not stored. A text column
/// that no list names is free text.
struct TableDefinition {
    std::string_view name;
    const Layout& fields;
    /// The first is the key of `lookup`. Their columns are codes, but for names.
    std::vector<Key> keys = {};
    /// Free text that holds people's or companies' names, which sort the Spanish way.
    std::vector<std::string_view> names = {};
    /// Columns other than dates that accept NULL.
    std::vector<std::string_view> nullable = {};
    /// Codes beyond the keys' columns: what a statement joins, filters or groups on as stored, or copies into a code.
    std::vector<std::string_view> codes = {};
    /// Flags, states and codes whose blank means none or all, read through the rule of suite/states: other programs
    /// may leave trailing blanks in them, which are not counted.
    std::vector<std::string_view> states = {};
    /// Codes that the module only compares clipped, or upper-cased and clipped, such as a module's name.
    std::vector<std::string_view> clipped = {};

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
