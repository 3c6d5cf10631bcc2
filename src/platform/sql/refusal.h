// What the user reads when the server refuses a connection.
#pragma once

#include <string>
#include <string_view>

namespace convenios::sql {

/// Why the server refused a connection to the database for the role, for a user who never reads the server's words
/// as such: the reason comes from the words that the library has for each, the names from the connection.
std::string refusal(std::string_view words, const std::string& database, const std::string& role, bool needsPassword);

}  // namespace convenios::sql
