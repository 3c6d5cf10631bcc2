// Opens the suite's database, giving an empty one its schema.
#pragma once

#include <string>

namespace convenios {

/// Makes an SQLite file or a postgresql:// address the database of every thread and returns the user: the one named,
/// or else the one that the connection knows. An empty database gets that user as its first, with every right.
/// Throws DatabaseError, with nothing changed, for a database that cannot be reached or is not of this version.
std::string openDatabase(const std::string& address, const std::string& user = {});

}  // namespace convenios
