/*
 * Cleans text before it enters a document and tells plain numbers from other text. printable walks
 * the bytes, with characterSize judging whatever lies beyond ASCII, and escaped builds on its
 * result, so markup gets valid UTF-8 too.
 */
#include "office/markup.h"

#include <algorithm>

namespace convenios::office {
namespace {

/// The bytes of the character beyond ASCII that the text begins with; 0 when it is none that XML allows.
std::size_t characterSize(std::string_view text) {
    const unsigned char lead = text.front();
    const std::size_t size = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    if (size == 0 || size > text.size()) return 0;
    // The mask keeps the payload bits of the lead byte: for "é" (C3 A9) it is 0x1F, which leaves
    // 3, and the next byte makes that 0xE9.
    char32_t code = lead & (0x7F >> size);
    for (const unsigned char next : text.substr(1, size - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // The least code that needs each size. A smaller one is an overlong form, such as C0 80 for
    // zero, and is refused.
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool reserved = (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF;
    return code < least[size] || code > 0x10FFFF || reserved ? 0 : size;
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string printable(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    while (!text.empty()) {
        const unsigned char first = text.front();
        const std::size_t size = first < 0x80 ? 1 : characterSize(text);
        if (size == 1)
            clean += first < ' ' || first == 0x7F ? ' ' : text.front();
        else
            clean += size == 0 ? "\uFFFD" : text.substr(0, size);
        // A bad byte is skipped alone, so the character after it survives: C3 followed by "("
        // gives U+FFFD and "(".
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return clean;
}

std::string escaped(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    // One pass over the bytes suffices: the "&" of an entity just added is not escaped again, and
    // no byte of a longer character equals an ASCII sign.
    for (const char c : printable(text)) {
        switch (c) {
            case '&': safe += "&amp;"; break;
            case '<': safe += "&lt;"; break;
            case '>': safe += "&gt;"; break;
            case '"': safe += "&quot;"; break;
            default: safe += c;
        }
    }
    return safe;
}

bool isPlainNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    // Without a point this is the whole text. "5." fails for its empty fraction, ".5" for its
    // empty whole part and "1.2.3" for the second point.
    const std::string_view whole = text.substr(0, text.find('.'));
    if (!isDigits(whole) || (whole.size() > 1 && whole.front() == '0')) return false;
    return whole.size() == text.size() || isDigits(text.substr(whole.size() + 1));
}

}  // namespace convenios::office
