#include "runtime/text.h"

#include <algorithm>
#include <array>

namespace convenios {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Removes the first character from a non-empty text and returns its code point.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    char32_t code = lead & (lead >= 0xF0 ? 0x07 : lead >= 0xE0 ? 0x0F : 0x1F);
    int continuations = 0;
    for (; !text.empty() && continuesCharacter(text.front()); text.remove_prefix(1), ++continuations)
        code = code << 6 | (text.front() & 0x3F);
    return continuations > 0 && code >= 0x80 ? code : U'\uFFFD';
}

void appendCharacter(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

/// What a character weighs at each level of a comparison: letter, then accent, then case.
std::array<char32_t, 3> spanishWeights(char32_t code) {
    constexpr std::string_view baseOfLatin1 = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTS";
    constexpr char32_t digits = 0x100, letters = 0x200;
    if (code >= '0' && code <= '9') return {digits + code, 0, 0};
    const bool small = (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE);
    const char32_t capital = small ? code - 0x20 : code;
    const char32_t caseWeight = small ? 0 : 1;
    if (capital == U'Ñ') return {letters + 2 * 'N' + 1, 0, caseWeight};
    if (capital >= 'A' && capital <= 'Z') return {letters + 2 * capital, 0, caseWeight};
    if (capital >= 0xC0 && capital <= 0xDF) return {letters + 2 * baseOfLatin1[capital - 0xC0], capital, caseWeight};
    return {code < 0x100 ? code : 2 * letters + code, 0, 0};
}

constexpr std::u32string_view windows1252From0x80 = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

}  // namespace

std::size_t length(std::string_view text) {
    return text.size() - std::ranges::count_if(text, continuesCharacter);
}

std::string_view left(std::string_view text, std::size_t characters) {
    if (text.size() <= characters) return text;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!continuesCharacter(text[i]) && characters-- == 0) return text.substr(0, i);
    return text;
}

std::string_view middle(std::string_view text, std::size_t first, std::size_t characters) {
    if (first > 1) text.remove_prefix(left(text, first - 1).size());
    return left(text, characters);
}

std::string trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return clip(text);
}

std::string padRight(std::string_view text, std::size_t width) {
    return std::string(text).append(width - std::min(width, length(text)), ' ');
}

std::string padLeft(std::string_view text, std::size_t width, char fill) {
    return std::string(width - std::min(width, length(text)), fill).append(text);
}

std::string upper(std::string_view text) {
    std::string result(text);
    unsigned char previous = 0;
    for (char& letter : result) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool smallLatin1 = previous == 0xC3 && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
        if (smallLatin1 || (byte >= 'a' && byte <= 'z')) letter = static_cast<char>(byte - 0x20);
        previous = byte;
    }
    return result;
}

bool sameText(std::string_view a, std::string_view b) {
    a = clipView(a);
    b = clipView(b);
    return a.size() == b.size() && (a == b || upper(a) == upper(b));
}

int compareSpanish(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    const int byBytes = a < b ? -1 : 1;
    int byAccent = 0, byCase = 0;
    while (!a.empty() && !b.empty()) {
        const char32_t first = takeCharacter(a), second = takeCharacter(b);
        if (first == second) continue;
        const auto x = spanishWeights(first), y = spanishWeights(second);
        if (x[0] != y[0]) return x[0] < y[0] ? -1 : 1;
        if (byAccent == 0 && x[1] != y[1]) byAccent = x[1] < y[1] ? -1 : 1;
        if (byCase == 0 && x[2] != y[2]) byCase = x[2] < y[2] ? -1 : 1;
    }
    if (a.empty() != b.empty()) return a.empty() ? -1 : 1;
    return byAccent != 0 ? byAccent : byCase != 0 ? byCase : byBytes;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (std::size_t found = 0; (found = text.find(separator)) != std::string_view::npos; text.remove_prefix(found + 1))
        pieces.emplace_back(text.substr(0, found));
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const auto& piece : pieces) {
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

std::string toWindows1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = takeCharacter(text);
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes += static_cast<char>(code);
            continue;
        }
        const auto found = windows1252From0x80.find(code);
        bytes += found == std::u32string_view::npos ? '?' : static_cast<char>(0x80 + found);
    }
    return bytes;
}

std::string fromWindows1252(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes)
        appendCharacter(text, byte >= 0x80 && byte < 0xA0 ? windows1252From0x80[byte - 0x80] : byte);
    return text;
}

}  // namespace convenios
