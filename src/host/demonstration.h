// The demonstration company, which the program uses when no database is named.
#pragma once

#include <string>

namespace convenios {

/// The path of its database in the user's data folder, made on first use. Throws DatabaseError or FileError.
std::string demonstrationDatabase();

}  // namespace convenios
