#include "sql/connection.h"

#include <array>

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

namespace {

/// Where a password stands in an address: after the user, up to the last "@" before any password parameter, and as
/// the value of that parameter. Empty spans where there is none.
std::array<std::pair<std::size_t, std::size_t>, 2> passwordSpans(std::string_view address) {
    std::array<std::pair<std::size_t, std::size_t>, 2> spans{};
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos) return spans;
    const auto parameters = address.find('?');
    const auto parameter = address.find("password=", parameters);
    const auto at = address.rfind('@', parameter);
    const auto colon = address.find(':', scheme + 3);
    if (at != std::string_view::npos && colon < at) spans[0] = {colon, at};
    if (parameters != std::string_view::npos && parameter != std::string_view::npos) {
        const auto value = parameter + std::string_view("password=").size();
        spans[1] = {value, std::min(address.find('&', value), address.size())};
    }
    return spans;
}

}  // namespace

std::string withoutPassword(std::string_view address) {
    std::string shown(address);
    const auto [start, end] = passwordSpans(address)[0];
    shown.erase(start, end - start);
    return shown.substr(0, shown.find('?'));
}

void hidePassword(char* argument) {
    const std::string_view address(argument);
    if (!isPostgresUrl(address)) return;
    for (const auto& [start, end] : passwordSpans(address))
        for (auto position = start; position < end; ++position)
            if (argument[position] != ':') argument[position] = '*';
}

}  // namespace convenios::sql
