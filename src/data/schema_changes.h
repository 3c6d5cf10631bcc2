// The steps that bring a database of a previous version to this one, within the upgrade's transaction.
#pragma once

#include <string>
#include <vector>

#include "sql/schema.h"

namespace convenios {

/// The tables of the schema that the database holds: one added since the previous version is made afterwards.
std::vector<const sql::TableDefinition*> storedTables(sql::Connection& connection);

/// Each of the module's tables that the database holds has each of its columns. Throws DatabaseError naming the table
/// and the column, or, for a table newer than the database's `version`, naming it as another program's.
void requireColumns(sql::Connection& connection, const std::string& version);

/// Makes the indexes of the tables' keys that the database lacks, as another tool that made a table anew may have
/// left it. Throws DatabaseError naming the index that cannot be made.
void addMissingIndexes(sql::Connection& connection);

/// On PostgreSQL, whose tables only their owner may change, the role is their owner's or a member of it. Throws
/// DatabaseError, in Spanish, naming the owner.
void requireOwner(sql::Connection& connection);

/// On PostgreSQL the table gets the rights that the other roles have on `model`.
void grantLike(sql::Connection& connection, std::string_view table, std::string_view model);

/// Each table takes this version's rules in place of the previous ones; on PostgreSQL the whole numbers that version 3
/// made numeric are integer again. Throws DatabaseError, saying what stops it.
void changeRules(sql::Connection& connection);

}  // namespace convenios
