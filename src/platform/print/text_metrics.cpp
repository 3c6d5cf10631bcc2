/*
 * Estimates text widths from fixed advance tables and breaks text into lines by them. `wrapText`
 * splits the text at line ends, then takes line after line off each paragraph, asking
 * `firstLineSize` where to cut when the rest is too wide. Both measure through `textWidth`.
 */
#include "print/text_metrics.h"

#include "runtime/text.h"

namespace convenios::print {
namespace {

// The advances of Liberation Sans for the characters from the blank to "~", in thousandths of the font's height.
constexpr short regular[] = {278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722,
    278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500,
    722, 500, 500, 500, 334, 260, 334, 584};
constexpr short bold[] = {278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667, 611, 778, 722, 278,
    556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556, 333,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778,
    556, 556, 500, 389, 280, 389, 584};
/// Between an accented small letter and an accented capital.
constexpr int otherCharacter = 667;

/// In bytes, of a text that is too wide for one line.
std::size_t firstLineSize(std::string_view text, const Font& font, int width) {
    const std::string_view word = text.substr(0, text.find(' ', 1));
    const int wordWidth = textWidth(word, font);
    // A word that fits at 75 percent stays whole, though its line is then wider than `width`. With
    // a width of 100, a word of 120 stays (90) and one of 140 is cut (105).
    if (wordWidth > width && wordWidth * smallestText / 100 < width) return word.size();
    // Starts at one character even if that is too wide, so that `wrapText` moves on. The loop ends
    // because the whole text is too wide.
    std::size_t fitting = 1;
    while (textWidth(left(text, fitting + 1), font) <= width) ++fitting;
    // A blank right after the fitting part counts too, so a word that just fits is kept.
    const std::size_t size = left(text, fitting).size(), blank = text.rfind(' ', size);
    return blank == std::string_view::npos || blank == 0 ? size : blank;
}

}  // namespace

// Rounds up: two digits at height 100 take 111.2, so 112. In UTF-8 the first byte of a longer
// character counts 667 and the bytes after it nothing.
int textWidth(std::string_view text, const Font& font) {
    const short* const advances = font.bold ? bold : regular;
    long width = 0;
    for (const unsigned char byte : text)
        width += byte >= 0xC0 ? otherCharacter : byte >= ' ' && byte <= '~' ? advances[byte - ' '] : 0;
    return static_cast<int>((width * font.height + 999) / 1000);
}

std::vector<std::string> wrapText(std::string_view text, const Font& font, int width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(replaceAll(text, "\r", ""), '\n')) {
        std::string_view rest = clipView(paragraph);
        // Runs once even for an empty paragraph, which keeps blank lines.
        do {
            const bool fits = textWidth(rest, font) <= width;
            const std::size_t end = fits ? rest.size() : firstLineSize(rest, font, width);
            lines.push_back(clip(rest.substr(0, end)));
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', end), rest.size()));
        } while (!rest.empty());
    }
    return lines;
}

}  // namespace convenios::print
