#include "sql/connection.h"

#include "runtime/number.h"

namespace convenios::sql {

std::string textOf(const Cell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    const auto* number = std::get_if<double>(&cell);
    return number ? plainNumber(*number) : std::string();
}

double numberOf(const Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) return *number;
    const auto* text = std::get_if<std::string>(&cell);
    return text ? toNumber(*text) : 0;
}

bool isPostgresUrl(std::string_view address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::string withoutPassword(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::string(address);
    // A password may stand in the parameters or, holding any character at all, before the last "@".
    std::string shown(address);
    const auto parameters = shown.find('?');
    const auto at = shown.rfind('@', shown.find("password=", parameters));
    const auto colon = shown.find(':', scheme + 3);
    if (at != std::string::npos && colon < at) shown.erase(colon, at - colon);
    return shown.substr(0, shown.find('?'));
}

}  // namespace convenios::sql
