// Places bands, whose texts are already known, one under the other on pages.
#pragma once

#include <functional>

#include "print/report_layout.h"

namespace convenios::print {

class Paginator {
public:
    /// What an item shows now.
    using TextOf = std::function<std::string(const Item&)>;
    using PageSink = std::function<void(const Page&)>;
    /// How a band holds to what comes before it.
    enum class Placing {
        Free,
        /// A row that a total after it may take along to the next page.
        Detail,
        /// A total: rather than open a page alone, it takes the last row before it along.
        Clinging,
        /// A heading opened with the row after it: a total that takes that row along takes the heading too.
        Heading,
    };
    /// Of a page that has been handed on: its number in its document, and how many pages that document has.
    struct Numbering {
        int number = 0, count = 0;
    };

    /// `headerText` gives the texts of the page header whenever a page begins.
    Paginator(const ReportLayout& layout, const Geometry& geometry, const Appearance& appearance, TextOf headerText,
        PageSink sink);

    /// The height of a band none of whose texts wraps.
    int heightOf(const Band& band) const;
    /// With the further lines that these texts wrap into.
    int heightOf(const Band& band, const TextOf& textOf) const;
    /// Ends the page unless that much of it is left.
    void keepTogether(int height);
    /// Only a band that is taller than a page is split.
    void place(const Band& band, const TextOf& textOf, Placing placing = Placing::Free);
    /// Called whenever a page has begun, before the band that began it: to repeat the headings that it continues.
    /// `carrying` tells that the page begins with the last row taken along, and with the headings opened with it.
    void onPageBegun(std::function<void(bool carrying)> continuation) { continuation_ = std::move(continuation); }
    /// On a page that has just begun, under its header: such a band belongs to the top of the page.
    void placeAtTop(const Band& band, const TextOf& textOf);
    /// Each page handed on so far, in order.
    std::vector<Numbering> numbering() const;
    /// The next band begins a page.
    void endPage();
    /// The next page to begin is number 1.
    void restartNumbering() { pageNumber_ = 0; }

private:
    /// What each item of a band shows, line by line and item by item; a page number's is made as it is drawn.
    using Texts = std::vector<std::string>;

    static Texts textsOf(const Band& band, const TextOf& textOf);
    int heightOf(const Band& band, const Texts& texts) const;
    void beginPage(bool carrying = false);
    void draw(const Band& band, Texts texts, bool flowing);
    void drawLine(const Line& line, std::string* texts, bool flowing);
    void drawText(const Item& item, int width, int baseline, std::string text);
    void drawRule();
    Font fontOf(const Item& item) const;
    bool overflows(const Item& item, const std::string& text, int width) const;
    void carryTail();
    void evenColumns();
    int widthOf(const Line& line, Line::const_iterator item) const;
    int lineHeight(const Line& line) const;
    int linesHeight(const Band& band) const;
    int bottom() const { return area_.top + area_.height; }

    const ReportLayout& layout_;
    Rectangle area_;
    std::optional<Appearance::Lettering> lettering_;
    TextOf headerText_;
    PageSink sink_;
    Page page_;
    int pageNumber_ = 0;
    std::vector<int> numbers_;
    std::function<void(bool)> continuation_;
    /// Where the last detail row begins on this page, with the headings opened with it and what follows it; none once
    /// something else is placed.
    struct Tail {
        std::size_t texts = 0, rules = 0;
        int y = 0;
        /// Only headings so far: the row that they open is yet to come.
        bool leading = false;
    };
    std::optional<Tail> tail_;
    /// The size that each text of the page was meant to have, before it was set smaller to fit.
    std::vector<int> meant_;
    /// Where the next band goes; 0 between pages.
    int y_ = 0;
    int bodyTop_ = 0;
};

}  // namespace convenios::print
