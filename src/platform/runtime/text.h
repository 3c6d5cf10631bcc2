// Text fields and the operations on UTF-8 text; every width counts characters, not bytes.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace convenios {

std::size_t length(std::string_view text);
/// The first `characters` characters.
std::string_view left(std::string_view text, std::size_t characters);
/// `characters` characters from the 1-based position `first`.
std::string_view middle(std::string_view text, std::size_t first, std::size_t characters);

/// Without trailing blanks.
constexpr std::string_view clipView(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}
inline std::string clip(std::string_view text) {
    return std::string(clipView(text));
}
/// Without leading and trailing blanks.
std::string trim(std::string_view text);
constexpr bool isBlank(std::string_view text) {
    return clipView(text).empty();
}

/// Padding never cuts a longer text.
std::string padRight(std::string_view text, std::size_t width);
std::string padLeft(std::string_view text, std::size_t width, char fill = ' ');

/// Accented Latin letters are upper-cased too.
std::string upper(std::string_view text);
/// Equal but for letter case and trailing blanks.
bool sameText(std::string_view a, std::string_view b);
/// Orders names as Spanish readers expect: Á with A, Ñ after N. Returns a negative number, 0 or a positive one.
int compareSpanish(std::string_view a, std::string_view b);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// One byte to a character, "?" for what the code page lacks.
std::string toWindows1252(std::string_view text);
std::string fromWindows1252(std::string_view bytes);

/// A text that is cut to `Width` characters whenever it is assigned. It takes the room of its text only.
template <std::size_t Width, bool Padded>
class BoundedText : public std::string {
public:
    static constexpr std::size_t width = Width;

    BoundedText() = default;
    template <std::convertible_to<std::string_view> T>
    BoundedText(const T& text) : std::string(fit(text)) {}

    template <std::convertible_to<std::string_view> T>
    BoundedText& operator=(const T& text) {
        assign(fit(text));
        return *this;
    }
    BoundedText& operator+=(std::string_view text) { return *this = *this + std::string(text); }

    std::string padded() const { return padRight(*this, Width); }

private:
    static std::string_view fit(std::string_view text) {
        if (text.size() > Width) text = left(text, Width);
        return Padded ? clipView(text) : text;
    }
};

/// CSTRING(n): at most n-1 characters.
template <std::size_t Size>
using CString = BoundedText<Size - 1, false>;
/// STRING(n): n characters, held without the padding that `padded()` restores.
template <std::size_t Size>
using String = BoundedText<Size, true>;

}  // namespace convenios
