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
    void place(const Band& band, const TextOf& textOf);
    /// The next band begins a page.
    void endPage();
    /// The next page to begin is number 1.
    void restartNumbering() { pageNumber_ = 0; }

private:
    void beginPage();
    void draw(const Band& band, const TextOf& textOf, bool flowing);
    void drawLine(const Line& line, const TextOf& textOf, bool flowing);
    void drawText(const Item& item, int width, int baseline, std::string text);
    void drawRule();
    Font fontOf(const Item& item) const;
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
    /// Where the next band goes; 0 between pages.
    int y_ = 0;
    int bodyTop_ = 0;
};

}  // namespace convenios::print
