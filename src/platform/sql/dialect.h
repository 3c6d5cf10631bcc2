// Adapts a statement, as the module writes it, to an engine.
#pragma once

#include <string>
#include <string_view>

#include "sql/schema.h"

namespace convenios::sql {

/// Works by tokens, so that nothing inside a literal is taken for SQL:
///  - a literal compared with a date column becomes ISO;
///  - the columns that an UPDATE sets lose their qualifier;
///  - EXEC becomes CALL, or on SQLite an INSERT into the table or view of that name;
///  - LIKE ignores ASCII case and has no escape character;
///  - name columns in an order sort the Spanish way;
///  - rows that a query leaves unordered or tied come in the order of their key, the same on every engine.
std::string adapt(std::string_view statement, Engine engine, const Schema& schema);

/// The text as a complete SQL literal, without its trailing blanks.
std::string literal(std::string_view text);

/// Whether the text is a name, or several joined by points, and so safe to stand bare in a statement.
bool isIdentifier(std::string_view text);

}  // namespace convenios::sql
