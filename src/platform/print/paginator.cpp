#include "print/paginator.h"

#include <algorithm>

#include "print/text_metrics.h"

namespace convenios::print {
namespace {

constexpr int topMargin = 280, itemGap = 45, ruleRoom = 30;

Rectangle placeLogo(const Bitmap& logo, int left) {
    if (logo.pixels.empty()) return {};
    const int width = std::min(logoRoom.width, logoRoom.height * logo.width / logo.height);
    return {left, topMargin, width, width * logo.height / logo.width};
}

}  // namespace

Paginator::Paginator(const ReportLayout& layout, const Geometry& geometry, const Appearance& appearance,
    TextOf headerText, PageSink sink)
    : layout_(layout),
      area_(geometry.area),
      lettering_(appearance.lettering),
      headerText_(std::move(headerText)),
      sink_(std::move(sink)) {
    page_.width = geometry.paperWidth;
    page_.height = geometry.paperHeight;
    page_.typeface = lettering_ ? lettering_->typeface : layout.typeface;
    page_.colour = lettering_ ? lettering_->colour : 0;
    page_.logo = appearance.logo;
    page_.logoPlace = placeLogo(appearance.logo, area_.left);
}

Font Paginator::fontOf(const Item& item) const {
    return lettering_ ? lettering_->font : Font{fromPoints(item.points > 0 ? item.points : layout_.points), item.heavy};
}

int Paginator::widthOf(const Line& line, Line::const_iterator item) const {
    return item->width > 0 ? item->width : (item + 1 == line.end() ? area_.width : item[1].x - itemGap) - item->x;
}

int Paginator::lineHeight(const Line& line) const {
    int tallest = fontOf({}).height;
    for (const Item& item : line)
        if (item.points > 0) tallest = std::max(tallest, fontOf(item).height);
    return tallest * 5 / 4;
}

int Paginator::linesHeight(const Band& band) const {
    int height = 0;
    for (const Line& line : band.lines) height += lineHeight(line);
    return height;
}

int Paginator::heightOf(const Band& band) const {
    if (band.lines.empty()) return 0;
    return band.spaceAbove + std::max(band.height, linesHeight(band)) +
           (band.ruleAbove + band.ruleBelow) * 2 * ruleRoom;
}

int Paginator::heightOf(const Band& band, const TextOf& textOf) const {
    int height = heightOf(band);
    for (const Line& line : band.lines) {
        std::size_t lines = 1;
        for (auto item = line.begin(); item != line.end(); ++item)
            if (item->wraps)
                lines = std::max(lines, wrapText(textOf(*item), fontOf(*item), widthOf(line, item)).size());
        if (lines > 1) height += static_cast<int>(lines - 1) * lineHeight(line);
    }
    return height;
}

void Paginator::keepTogether(int height) {
    if (y_ > bodyTop_ && y_ + height > bottom()) endPage();
}

void Paginator::place(const Band& band, const TextOf& textOf) {
    if (band.lines.empty()) return;
    keepTogether(heightOf(band, textOf));
    if (y_ == 0) beginPage();
    draw(band, textOf, true);
}

void Paginator::endPage() {
    if (y_ == 0) return;
    sink_(page_);
    page_.texts.clear();
    page_.rules.clear();
    y_ = 0;
}

/// A header that needs more room than the geometry leaves it pushes the bands down.
void Paginator::beginPage() {
    ++pageNumber_;
    y_ = topMargin;
    draw(layout_.pageHeader, headerText_, false);
    y_ = std::max(y_, area_.top - heightOf(layout_.columnTitles));
    draw(layout_.columnTitles, headerText_, false);
    bodyTop_ = y_;
}

void Paginator::draw(const Band& band, const TextOf& textOf, bool flowing) {
    const int slack = std::max(band.height - linesHeight(band), 0);
    if (!flowing || y_ > bodyTop_) y_ += band.spaceAbove;
    if (band.ruleAbove) drawRule();
    y_ += slack / 2;
    for (const Line& line : band.lines) drawLine(line, textOf, flowing);
    y_ += slack - slack / 2;
    if (band.ruleBelow) drawRule();
}

void Paginator::drawLine(const Line& line, const TextOf& textOf, bool flowing) {
    const int height = lineHeight(line);
    std::vector<std::tuple<const Item*, int, std::vector<std::string>>> wrapping;
    std::size_t lines = 1;
    for (auto item = line.begin(); item != line.end(); ++item) {
        const int width = widthOf(line, item);
        std::string text =
            item->kind == Item::Kind::PageNumber ? "Pagina " + std::to_string(pageNumber_) : textOf(*item);
        if (item->wraps)
            lines = std::max(
                lines, std::get<2>(wrapping.emplace_back(&*item, width, wrapText(text, fontOf(*item), width))).size());
        else
            drawText(*item, width, y_ + height * 3 / 4, std::move(text));
    }
    for (std::size_t index = 0; index < lines; ++index, y_ += height) {
        if (flowing && index > 0) keepTogether(height);
        if (y_ == 0) beginPage();
        for (auto& [item, width, pieces] : wrapping)
            if (index < pieces.size()) drawText(*item, width, y_ + height * 3 / 4, std::move(pieces[index]));
    }
}

void Paginator::drawText(const Item& item, int width, int baseline, std::string text) {
    if (isBlank(text)) return;
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    Font font = fontOf(item);
    if (const int needed = textWidth(text, font); needed > width) {
        const int least = item.picture.kind() == Picture::Kind::Text ? font.height * smallestText / 100 : 1;
        font.height = std::max(font.height * width / needed, least);
    }
    page_.texts.push_back({area_.left + item.x, width, baseline, item.alignment, font, std::move(text)});
}

void Paginator::drawRule() {
    page_.rules.push_back({area_.left, area_.left + area_.width, y_ + ruleRoom});
    y_ += 2 * ruleRoom;
}

}  // namespace convenios::print
