// Puts this version's rules on the columns of an SQLite database's tables, which SQLite cannot alter.
#pragma once

#include <vector>

#include "sql/schema.h"

namespace convenios::sql {

/// Each table's statement in the schema takes the rules of `columnRule` in place of those that a previous version
/// named alike, by the procedure that SQLite's documentation gives for changes that leave the stored rows as they
/// are. It names removing a rule; putting one in is as sound once every row has been found to meet it. Before it
/// returns, SQLite's own view of every table is found unchanged but for the rules, and each new rule in force.
/// Throws DatabaseError, in the transaction that the caller undoes, naming the table and the column it cannot do.
void replaceSqliteRules(Connection& connection, const std::vector<const TableDefinition*>& tables);

}  // namespace convenios::sql
