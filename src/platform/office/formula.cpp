#include "office/formula.h"

#include <algorithm>
#include <cctype>

#include "office/cells.h"

namespace convenios::office {
namespace {

bool isInWord(unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || c == '$' || c == '_' || c == '.' || c == '\\';
}

/// The size of the quoted text, quoted sheet name, bracketed name, word or single sign that the formula begins with.
std::size_t tokenSize(std::string_view formula) {
    const char first = formula.front();
    if (first == '"' || first == '\'') return std::min(formula.find(first, 1), formula.size() - 1) + 1;
    std::size_t size = 1;
    if (first == '[') {
        for (int depth = 1; depth > 0 && size < formula.size(); ++size) {
            if (formula[size] == '\'')
                ++size;
            else
                depth += (formula[size] == '[') - (formula[size] == ']');
        }
    } else if (isInWord(first)) {
        while (size < formula.size() && isInWord(formula[size])) ++size;
    }
    return std::min(size, formula.size());
}

/// A column or a row alone is a reference only as an end of a range ("A:A", "2:5"). Past the sheet's edge a
/// reference comes round at the other.
std::string movedWord(std::string_view word, bool endsRange, int rows, int columns) {
    const std::size_t split = std::min(word.find_first_of("$0123456789", word.find_first_not_of('$')), word.size());
    const bool rowAlone = split == word.find_first_not_of('$');
    const std::string_view letters = word.substr(0, rowAlone ? 0 : split), digits = word.substr(letters.size());
    const int column = columnNumber(letters.substr(letters.starts_with('$'))),
              row = rowNumber(digits.substr(digits.starts_with('$')));
    const bool wellFormed = (letters.empty() || column > 0) && (digits.empty() || row > 0);
    if (!wellFormed || !(endsRange || (column > 0 && row > 0))) return std::string(word);

    const auto stays = [](std::string_view half) { return half.empty() || half.starts_with('$'); };
    const auto moved = [](int from, int by, int last) { return (from + by + last - 1) % last + 1; };
    return (stays(letters) ? std::string(letters) : columnName(moved(column, columns, lastColumn))) +
           (stays(digits) ? std::string(digits) : std::to_string(moved(row, rows, lastRow)));
}

}  // namespace

std::string movedFormula(std::string_view formula, int rows, int columns) {
    std::string moved;
    while (!formula.empty()) {
        const std::string_view token = formula.substr(0, tokenSize(formula));
        formula.remove_prefix(token.size());
        // In "Ene:Dic!A1" both ends are sheets.
        const bool opensRange = formula.size() > 1 && formula.front() == ':';
        const std::string_view after = opensRange ? formula.substr(1 + tokenSize(formula.substr(1))) : formula;
        const bool namesOther = after.starts_with('!') || formula.starts_with('(') || formula.starts_with('[');
        if (isInWord(token.front()) && !namesOther)
            moved += movedWord(token, opensRange || moved.ends_with(':'), rows, columns);
        else
            moved += token;
    }
    return moved;
}

}  // namespace convenios::office
