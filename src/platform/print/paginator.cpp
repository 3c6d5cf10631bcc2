/*
 * Builds one page at a time in page_ and hands it to the sink when it ends. To place a band, its
 * texts are fetched once, measured with their wrapping and, once the page has room, drawn line by
 * line while y_ moves down. y_ is 0 between pages, so a page begins only when something is to be
 * drawn on it. bodyTop_ marks the end of its header: a page whose y_ is still there counts as
 * empty and is not ended to make room. tail_ remembers where the last row began, so that a total
 * that does not fit can take it along.
 */
#include "print/paginator.h"

#include <algorithm>
#include <map>

#include "print/text_metrics.h"

namespace convenios::print {
namespace {

constexpr int topMargin = 280, itemGap = 45, ruleRoom = 30;

/// Words, which may be wrapped between them; numbers, and a single word, are only ever set smaller.
bool isWordy(const Item& item, std::string_view text) {
    return item.kind != Item::Kind::PageNumber && item.picture.kind() == Picture::Kind::Text &&
           trim(text).find(' ') != std::string::npos;
}

/// The smallest size at which the item is set: never under six points, and words that can wrap no smaller than they
/// can be read.
int leastHeight(const Item& item, const Font& font, std::string_view text) {
    const int least = std::max(fromPoints(smallestPoints), isWordy(item, text) ? font.height * smallestText / 100 : 0);
    return std::min(least, font.height);
}

Rectangle placeLogo(const Bitmap& logo, int left) {
    if (logo.pixels.empty()) return {};
    const int width = std::min(logoRoom.width, logoRoom.height * logo.width / logo.height);
    return {left, topMargin, width, width * logo.height / logo.width};
}

}  // namespace

// The layout is kept by reference, so it must outlive the paginator. Paper size, typeface, colour
// and logo are set once here and stay in page_ from one page to the next.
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

// Without a width of its own, an item reaches to 45 short of the next one, or to the area's right
// edge: items at 100 and 1000 leave the first 855.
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

/// A text that does not fit its place even when set smaller wraps, as if it had been declared to.
bool Paginator::overflows(const Item& item, const std::string& text, int width) const {
    if (item.wraps) return true;
    if (!isWordy(item, text)) return false;
    Font font = fontOf(item);
    font.height = leastHeight(item, font, text);
    return textWidth(text, font) > width;
}

Paginator::Texts Paginator::textsOf(const Band& band, const TextOf& textOf) {
    Texts texts;
    // A page number gets an empty place, so that the texts stay in step with the items when both
    // are walked side by side.
    for (const Line& line : band.lines)
        for (const Item& item : line) texts.push_back(item.kind == Item::Kind::PageNumber ? "" : textOf(item));
    return texts;
}

int Paginator::heightOf(const Band& band, const TextOf& textOf) const {
    return heightOf(band, textsOf(band, textOf));
}

int Paginator::heightOf(const Band& band, const Texts& texts) const {
    int height = heightOf(band);
    auto text = texts.begin();
    for (const Line& line : band.lines) {
        std::size_t lines = 1;
        for (auto item = line.begin(); item != line.end(); ++item, ++text) {
            if (item->kind == Item::Kind::PageNumber) continue;
            const int width = widthOf(line, item);
            if (overflows(*item, *text, width)) lines = std::max(lines, wrapText(*text, fontOf(*item), width).size());
        }
        // The text with the most pieces decides: 1, 3 and 2 pieces add two line heights, which is
        // what drawLine moves y_ by beyond the first.
        if (lines > 1) height += static_cast<int>(lines - 1) * lineHeight(line);
    }
    return height;
}

void Paginator::keepTogether(int height) {
    if (y_ > bodyTop_ && y_ + height > bottom()) endPage();
}

void Paginator::place(const Band& band, const TextOf& textOf, Placing placing) {
    if (band.lines.empty()) return;
    Texts texts = textsOf(band, textOf);
    const int height = heightOf(band, texts);
    // Must come before keepTogether, which would end the page with the row still on it and clear
    // tail_.
    if (placing == Placing::Clinging && tail_ && y_ + height > bottom()) carryTail();
    keepTogether(height);
    if (y_ == 0) beginPage();
    // The block begins below the room kept above its first band, which a page that it is carried to does without.
    const Tail here{page_.texts.size(), page_.rules.size(), y_ > bodyTop_ ? y_ + band.spaceAbove : y_};
    // Headings that follow one another share one tail, and the next detail joins it by clearing
    // `leading`. A detail without headings starts its own tail. A total after a row leaves tail_
    // alone, so a later total carries both.
    if (placing == Placing::Heading) {
        if (!tail_ || !tail_->leading) tail_ = Tail{here.texts, here.rules, here.y, true};
    } else if (placing == Placing::Detail) {
        if (tail_ && tail_->leading)
            tail_->leading = false;
        else
            tail_ = here;
    } else if (placing == Placing::Free || (tail_ && tail_->leading)) {
        // A total under headings without a row takes nothing along.
        tail_.reset();
    }
    draw(band, std::move(texts), true);
}

/// Moves the last row, with the headings opened with it and the totals after it, to the top of a new page, unless they
/// are all that the page holds.
void Paginator::carryTail() {
    const Tail tail = *tail_;
    if (tail.y <= bodyTop_ || tail.leading) return;
    const std::vector<Page::Text> texts(
        page_.texts.begin() + static_cast<std::ptrdiff_t>(tail.texts), page_.texts.end());
    const std::vector<int> meant(meant_.begin() + static_cast<std::ptrdiff_t>(tail.texts), meant_.end());
    const std::vector<Page::Rule> rules(
        page_.rules.begin() + static_cast<std::ptrdiff_t>(tail.rules), page_.rules.end());
    // Texts and meant_ are cut together and before endPage, because evenColumns reads them by the
    // same index and the page handed on must not show the block.
    page_.texts.resize(tail.texts);
    meant_.resize(tail.texts);
    page_.rules.resize(tail.rules);
    const int carried = y_ - tail.y;
    endPage();
    beginPage(true);
    // A block from 9000 to 9400 that lands at 1200 shifts by -7800: a baseline of 9130 becomes
    // 1330, and y_ ends at 1600.
    const int shift = y_ - tail.y;
    tail_ = Tail{page_.texts.size(), page_.rules.size(), y_};
    for (Page::Text text : texts) {
        text.baseline += shift;
        page_.texts.push_back(std::move(text));
    }
    meant_.insert(meant_.end(), meant.begin(), meant.end());
    for (Page::Rule rule : rules) {
        rule.y += shift;
        page_.rules.push_back(rule);
    }
    y_ += carried;
}

// Does nothing between pages, so a repeated call adds no blank page. The sink is shown page_
// itself, which is then cleared and filled again, so it must copy what it wants to keep.
void Paginator::endPage() {
    if (y_ == 0) return;
    evenColumns();
    sink_(page_);
    numbers_.push_back(pageNumber_);
    page_.texts.clear();
    page_.rules.clear();
    meant_.clear();
    tail_.reset();
    y_ = 0;
}

/// The texts of one column that were meant to be of one size are set at the smallest that any of them needed.
void Paginator::evenColumns() {
    using Column = std::tuple<int, int, Alignment, bool, int>;
    std::map<Column, int> smallest;
    // The key holds the intended size, not the current one, so it stays the same while heights are
    // lowered. Amounts meant for 139 but set at 139, 120 and 131 all become 120.
    const auto columnOf = [this](std::size_t index) {
        const Page::Text& text = page_.texts[index];
        return Column{text.left, text.width, text.alignment, text.font.bold, meant_[index]};
    };
    for (std::size_t index = 0; index < page_.texts.size(); ++index) {
        const auto [place, added] = smallest.try_emplace(columnOf(index), page_.texts[index].font.height);
        if (!added) place->second = std::min(place->second, page_.texts[index].font.height);
    }
    for (std::size_t index = 0; index < page_.texts.size(); ++index)
        page_.texts[index].font.height = smallest.at(columnOf(index));
}

std::vector<Paginator::Numbering> Paginator::numbering() const {
    std::vector<Numbering> pages(numbers_.size());
    // Walking backwards gives each page the last number of its unbroken run as its count: pages 1,
    // 2, 3, 1, 2 get 3, 3, 3, 2, 2. A restart at 1 always breaks the run.
    for (std::size_t index = numbers_.size(); index-- > 0;) {
        const bool continued = index + 1 < numbers_.size() && numbers_[index + 1] == numbers_[index] + 1;
        pages[index] = {numbers_[index], continued ? pages[index + 1].count : numbers_[index]};
    }
    return pages;
}

void Paginator::placeAtTop(const Band& band, const TextOf& textOf) {
    if (band.lines.empty()) return;
    draw(band, textsOf(band, textOf), true);
    bodyTop_ = y_;
}

/// A header that needs more room than the geometry leaves it pushes the bands down.
void Paginator::beginPage(bool carrying) {
    ++pageNumber_;
    // Set before anything is drawn, since drawLine begins a page whenever y_ is 0 and would come
    // back here. Header and titles are drawn as not flowing, so they cannot end the page either.
    y_ = topMargin;
    draw(layout_.pageHeader, textsOf(layout_.pageHeader, headerText_), false);
    // The column titles end where the area begins: with its top at 1500 and titles 250 high, they
    // start at 1250.
    y_ = std::max(y_, area_.top - heightOf(layout_.columnTitles));
    draw(layout_.columnTitles, textsOf(layout_.columnTitles, headerText_), false);
    bodyTop_ = y_;
    if (continuation_) continuation_(carrying);
}

void Paginator::draw(const Band& band, Texts texts, bool flowing) {
    const int slack = std::max(band.height - linesHeight(band), 0);
    if (!flowing || y_ > bodyTop_) y_ += band.spaceAbove;
    if (band.ruleAbove) drawRule();
    y_ += slack / 2;
    std::string* text = texts.data();
    for (const Line& line : band.lines) {
        drawLine(line, text, flowing);
        text += line.size();
    }
    y_ += slack - slack / 2;
    if (band.ruleBelow) drawRule();
}

/// `texts` are the line's own, which it takes.
void Paginator::drawLine(const Line& line, std::string* texts, bool flowing) {
    const int height = lineHeight(line);
    // Texts that fit are drawn at once on the first line. Those that wrap wait here, so that their
    // pieces go down side by side, one line at a time.
    std::vector<std::tuple<const Item*, int, std::vector<std::string>>> wrapping;
    std::size_t lines = 1;
    for (auto item = line.begin(); item != line.end(); ++item, ++texts) {
        const int width = widthOf(line, item);
        std::string text =
            item->kind == Item::Kind::PageNumber ? "Pagina " + std::to_string(pageNumber_) : std::move(*texts);
        if (item->kind != Item::Kind::PageNumber && overflows(*item, text, width))
            lines = std::max(
                lines, std::get<2>(wrapping.emplace_back(&*item, width, wrapText(text, fontOf(*item), width))).size());
        else
            drawText(*item, width, y_ + height * 3 / 4, std::move(text));
    }
    for (std::size_t index = 0; index < lines; ++index, y_ += height) {
        // While a band is being drawn, its page can end only here, between wrapped lines.
        if (flowing && index > 0) keepTogether(height);
        if (y_ == 0) beginPage();
        for (auto& [item, width, pieces] : wrapping)
            if (index < pieces.size()) drawText(*item, width, y_ + height * 3 / 4, std::move(pieces[index]));
    }
}

void Paginator::drawText(const Item& item, int width, int baseline, std::string text) {
    // A blank text adds nothing to meant_ either, which must keep one entry for each text of the
    // page.
    if (isBlank(text)) return;
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    Font font = fontOf(item);
    meant_.push_back(font.height);
    // A text 1250 wide in a place of 1000 goes from 139 to 111, unless leastHeight holds it
    // higher.
    if (const int needed = textWidth(text, font); needed > width)
        font.height = std::max(font.height * width / needed, leastHeight(item, font, text));
    page_.texts.push_back({area_.left + item.x, width, baseline, item.alignment, font, std::move(text)});
}

void Paginator::drawRule() {
    page_.rules.push_back({area_.left, area_.left + area_.width, y_ + ruleRoom});
    y_ += 2 * ruleRoom;
}

}  // namespace convenios::print
