// Reads a table's statement as SQLite's grammar has it, to change one column's named rule and nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convenios::sql {

/// One token of a statement: a word (keyword, bare name or number), a quoted name, a string literal or one sign.
/// Comments and blanks lie between tokens.
struct SqliteToken {
    enum Kind { Word, Quoted, Literal, Sign };
    Kind kind;
    std::size_t begin, end;
};

std::vector<SqliteToken> sqliteTokens(std::string_view statement);
/// What the token names or says: a word as written, a quoted name or a literal without its quotes.
std::string tokenValue(std::string_view statement, const SqliteToken& token);

/// A rule to put on a column of the table, in place of the one of the same name that it may have.
struct ColumnRule {
    std::string column;
    /// As SQLite's refusal quotes it: `CPT.CONCEPTO`.
    std::string name;
    /// The rule's condition; none only takes the previous one out.
    std::string condition;
};

/// The CREATE TABLE statement with each column's rule of that name, wherever among its column's or the table's
/// rules, taken out, and the new one put last on the column itself. Throws DatabaseError, saying what the statement
/// lacks (a list of columns, or a column of those named), where it cannot.
std::string withColumnRules(std::string_view statement, const std::vector<ColumnRule>& rules);

/// The CREATE TABLE statement under another name, such as `temp.probe`.
std::string renamedTable(std::string_view statement, std::string_view name);

}  // namespace convenios::sql
