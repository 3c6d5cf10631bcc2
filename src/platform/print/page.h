// What a printed page holds. Every length is in thousandths of an inch.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace convenios::print {

struct Rectangle {
    int left = 0, top = 0, width = 0, height = 0;
};

enum class Alignment { Left, Right, Centre };

struct Font {
    int height = 0;
    bool bold = false, italic = false;

    bool operator==(const Font&) const = default;
};

inline int fromPoints(double points) {
    return static_cast<int>(std::lround(points * 1000 / 72));
}

/// Blue, green and red bytes, bottom row first, each row padded to a multiple of four bytes.
struct Bitmap {
    int width = 0, height = 0;
    std::string pixels;

    int rowSize() const { return (width * 3 + 3) / 4 * 4; }
};

struct Page {
    struct Text {
        /// The stretch of its line that the text may take.
        int left = 0, width = 0, baseline = 0;
        Alignment alignment = Alignment::Left;
        Font font;
        std::string text;
    };
    struct Rule {
        int left = 0, right = 0, y = 0;
    };

    int width = 0, height = 0;
    std::string typeface;
    /// 0xBBGGRR
    int colour = 0;
    std::vector<Text> texts;
    std::vector<Rule> rules;
    Bitmap logo;
    Rectangle logoPlace;
};

/// The texts of each line of the page, from the top and from the left.
std::vector<std::vector<std::string>> linesOf(const Page& page);

}  // namespace convenios::print
