// The arguments of a declared type, "DECIMAL(11,2)", or of a column's rule, "Proximafecha(30)".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace convenios {

struct Arguments {
    /// One for each "," and ")" of the text.
    std::size_t count = 0;
    /// As they were written, blanks included; empty beyond the count.
    std::array<std::string, 10> ARGUMENTO;
};

Arguments LeerArgumentos(std::string_view text);
/// Whether the word stands anywhere in the text, in any letter case.
bool mentions(std::string_view text, std::string_view word);

}  // namespace convenios
