/*
 * Splits the arguments out of a declared type or a column's rule, and searches a text for a word.
 */
#include "reports/arguments.h"

#include <algorithm>

#include "runtime/text.h"

namespace convenios {

Arguments LeerArgumentos(std::string_view text) {
    Arguments arguments;
    const std::size_t commas = std::ranges::count(text, ',');
    arguments.count = std::min<std::size_t>(commas + std::ranges::count(text, ')'), arguments.ARGUMENTO.size());
    if (const std::size_t opening = text.find('('); opening != text.npos) text.remove_prefix(opening + 1);
    for (std::size_t index = 0; index < arguments.count; ++index) {
        // "DECIMAL(11,2)" has one comma and a count of 2: index 0 reads "11" up to the comma,
        // index 1 reads "2" up to the bracket.
        const std::size_t end = text.find(index < commas ? ',' : ')');
        if (end == text.npos) break;
        arguments.ARGUMENTO[index] = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    return arguments;
}

bool mentions(std::string_view text, std::string_view word) {
    return upper(text).find(upper(word)) != std::string::npos;
}

}  // namespace convenios
