// The vocabulary in which reports are declared. Positions are thousandths of an inch from the left of the band.
#pragma once

#include <optional>

#include "print/page.h"
#include "runtime/picture.h"

namespace convenios::print {

/// A text that does not fit its width is set smaller, and then cut; a number is only ever set smaller.
struct Item {
    enum class Kind { Label, Value, Sum, PageNumber };

    /// Without a width an item reaches the next one of its line, or the edge of the band.
    Item wide(int room) && { return width = room, std::move(*this); }
    Item rightAligned(int room) && { return width = room, alignment = Alignment::Right, std::move(*this); }
    Item centred(int room) && { return width = room, alignment = Alignment::Centre, std::move(*this); }
    Item bold() && { return heavy = true, std::move(*this); }
    Item sized(double size) && { return points = size, std::move(*this); }
    /// Takes as many lines as it needs.
    Item wrapped() && { return wraps = true, std::move(*this); }
    /// In a footer: shows what the variable holds when the footer prints, not what it held at the group's last row.
    Item current() && { return held = false, std::move(*this); }

    Kind kind = Kind::Label;
    int x = 0, width = 0;
    std::string text = {};
    Variable variable = {};
    Picture picture = {};
    Alignment alignment = Alignment::Left;
    /// 0 for the report's size.
    double points = 0;
    bool heavy = false, wraps = false, held = true;
};

Item Text(int x, const char* label);
Item Text(int x, Variable variable, std::optional<Picture> picture = {});
/// A label that is made at run time.
Item Caption(int x, std::string label);
/// A column's title, against the right edge of its numbers.
Item Title(int x, int width, std::string label);
Item Number(int x, int width, Variable variable, Picture picture);
/// The total of the variable over the detail rows: in a footer those of its group, in the report's total all of
/// them, and in the detail band those of the innermost group so far.
Item Sum(int x, int width, Variable variable, Picture picture);
/// "Pagina 3"
Item PageNumber(int x);

/// Its items stand from left to right.
using Line = std::vector<Item>;

/// A band without lines is a tally band: printing it only feeds the totals.
struct Band {
    Band() = default;
    Band(std::initializer_list<Line> lines) : lines(lines) {}

    Band bold() &&;
    Band ruledAbove() && { return ruleAbove = true, std::move(*this); }
    Band ruledBelow() && { return ruleBelow = true, std::move(*this); }
    /// It is as high as its lines need, and at least this high.
    Band high(int least) && { return height = least, std::move(*this); }
    Band spaced(int room) && { return spaceAbove = room, std::move(*this); }

    std::vector<Line> lines;
    int height = 0, spaceAbove = 0;
    bool ruleAbove = false, ruleBelow = false;
};

/// A group of detail rows ends when its key changes, or that of a break around it.
struct Break {
    Variable key;
    Band header = {}, footer = {};
    bool newPageAfter = false;
    /// With `newPageAfter`: each group is a document of its own, whose pages count from 1.
    bool numbersOwnPages = false;
};

/// The paper, the part of it that the bands fill, and the height of the detail band.
struct Geometry {
    /// From "#REPORT,AT(365,1885,7813,8292),PAPER(PAPER:LETTER)#DETAIL,AT(,,,219)". The paper lies landscape when the
    /// area needs it to.
    static Geometry parse(std::string_view text);

    /// Keeps the margins.
    void turnToLandscape();

    int paperWidth = 0, paperHeight = 0;
    Rectangle area;
    int detailHeight = 0;
};

struct ReportLayout {
    std::string typeface = "Arial";
    double points = 8;
    /// At the top of each page, with the logo to its left, and just above the area.
    Band pageHeader = {}, columnTitles = {};
    /// The outermost first.
    std::vector<Break> breaks = {};
    Band detail = {};
    /// After the last group, when a detail row was printed.
    Band total = {};
};

/// The room that the logo may take at the left of the page header.
constexpr Rectangle logoRoom{0, 0, 1250, 480};

/// What the user chose for the whole report.
struct Appearance {
    struct Lettering {
        std::string typeface;
        Font font;
        int colour = 0;
    };

    std::optional<Lettering> lettering;
    Bitmap logo;
};

}  // namespace convenios::print
