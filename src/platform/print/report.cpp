/*
 * Compares the group keys of each new row with those of the row before and, where they differ,
 * prints footers from the innermost group outwards, then headers inwards, before the detail band.
 * Totals run on over the whole report, and a group's share is the difference from a snapshot taken
 * as it opened. Footers and repeated group headings can show values held from the last row,
 * because the variables already contain the next one. When a page begins, the paginator calls back
 * into repeatHeadings.
 */
#include "print/report.h"

#include <utility>

namespace convenios::print {
namespace {

/// Totals are kept finer than any picture shows them.
constexpr int decimalsKept = 6;

}  // namespace

Report::Report(ReportLayout layout, const Geometry& geometry, const Appearance& appearance, Paginator::PageSink sink)
    : layout_(std::move(layout)),
      paginator_(
          layout_, geometry, appearance, [this](const Item& item) { return textOf(item, true, 0); }, std::move(sink)) {
    // The paginator refers to layout_, so this change still reaches it. For that reason, and
    // because the callbacks hold `this`, a Report must stay where it was constructed.
    if (layout_.detail.height == 0) layout_.detail.height = geometry.detailHeight;
    for (const Band* band : {&layout_.pageHeader, &layout_.columnTitles, &layout_.total}) enrol(*band, true);
    for (const Break& group : layout_.breaks) {
        enrol(group.header, true);
        enrol(group.footer, true);
    }
    enrol(layout_.detail, false);
    paginator_.onPageBegun([this](bool carrying) { repeatHeadings(carrying); });
}

/// A page that continues a group begins with its heading, as it stood at the group's last row. A page to which the
/// last row is carried repeats those in force outside its block, since the block brings its own.
void Report::repeatHeadings(bool carrying) {
    const std::size_t headed = carrying ? carried_.headed : headed_;
    for (std::size_t level = 0; level < headed; ++level)
        paginator_.placeAtTop(
            layout_.breaks[level].header, [this, level](const Item& item) { return textOf(item, true, level + 1); });
    for (const Band* band : carrying ? carried_.repeated : repeated_)
        paginator_.placeAtTop(*band, [this](const Item& item) { return textOf(item, false, 0); });
}

void Report::enrol(const Band& band, bool holding) {
    for (const Line& line : band.lines) {
        for (const Item& item : line) {
            const void* const address = item.variable.address();
            // One total serves a variable however many bands sum it. Its first snapshot stays 0,
            // so depth 0 gives the whole report.
            if (item.kind == Item::Kind::Sum)
                totals_.try_emplace(address, Total{item.variable, 0, std::vector<Units>(layout_.breaks.size() + 1)});
            if (item.kind == Item::Kind::Value && holding) held_.try_emplace(address, Held{item.variable});
        }
    }
}

void Report::hold() {
    for (auto& [address, held] : held_) {
        if (!held.source.type().isText())
            held.units = held.source.units(decimalsKept);
        else if (held.text != held.source.string())
            held.text = held.source.string();
    }
}

void Report::printDetail() {
    // With keys A and 1 open, a row with A and 2 closes only the inner group, while B and 1 closes
    // both, though the inner key is the same.
    std::size_t unchanged = 0;
    while (unchanged < keys_.size() && keys_[unchanged] == layout_.breaks[unchanged].key.text()) ++unchanged;
    closeGroups(unchanged);
    // Only now, after the footers have shown the old values, and before a page begun by the new
    // row repeats any heading.
    hold();
    beginBlock();
    openGroups();
    // Added after openGroups has taken its snapshots, so that the row counts in the groups that it
    // opens.
    for (auto& [address, total] : totals_) total.sum += total.source.units(decimalsKept);
    place(layout_.detail, false, layout_.breaks.size(), Paginator::Placing::Detail);
    anyDetail_ = true;
}

void Report::closeGroups(std::size_t outermost) {
    for (; keys_.size() > outermost; keys_.pop_back()) {
        const Break& group = layout_.breaks[keys_.size() - 1];
        place(group.footer, true, keys_.size(), Paginator::Placing::Clinging);
        // Lowered after the footer is placed, so that a page begun by the footer still repeats
        // this group's heading.
        headed_ = std::min(headed_, keys_.size() - 1);
        // The page ends before the next group, so that the totals around this one are not left on a page alone.
        newPageDue_ |= group.newPageAfter;
    }
}

void Report::openGroups() {
    if (keys_.size() == layout_.breaks.size()) return;
    if (std::exchange(newPageDue_, false)) paginator_.endPage();
    // The new headings are kept with their first row; where the detail band has no lines, the
    // innermost footer stands in for it.
    const Band& firstRow = layout_.detail.lines.empty() ? layout_.breaks.back().footer : layout_.detail;
    int height = paginator_.heightOf(firstRow);
    for (std::size_t level = keys_.size(); level < layout_.breaks.size(); ++level)
        height += paginator_.heightOf(layout_.breaks[level].header);
    paginator_.keepTogether(height);

    while (keys_.size() < layout_.breaks.size()) {
        const Break& group = layout_.breaks[keys_.size()];
        keys_.push_back(group.key.text());
        if (group.numbersOwnPages) paginator_.restartNumbering();
        for (auto& [address, total] : totals_) total.atGroupStart[keys_.size()] = total.sum;
        place(group.header, false, keys_.size(), Paginator::Placing::Heading);
        // Raised only once the header is placed: a page begun by the header itself must not repeat
        // it as well.
        headed_ = keys_.size();
    }
}

void Report::print(const Band& band) {
    hold();
    // Such a band is not enrolled, so its values come straight from the variables and not from
    // held_.
    place(band, false, 0);
}

void Report::printTogether(const std::vector<const Band*>& bands) {
    if (bands.size() > 1) {
        int height = 0;
        for (const Band* band : bands)
            height += paginator_.heightOf(*band, [this](const Item& item) { return textOf(item, false, 0); });
        paginator_.keepTogether(height);
    }
    beginBlock();
    // The first band begins a row, which a total after it may take along to the next page.
    for (const Band* band : bands) {
        hold();
        place(*band, false, 0, band == bands.front() ? Paginator::Placing::Detail : Paginator::Placing::Clinging);
    }
}

void Report::printTotal(const Band& band) {
    hold();
    place(band, false, 0, Paginator::Placing::Clinging);
}

void Report::endGroup(const Variable& key) {
    // closeGroups cuts keys_ down to `level`, which also ends this loop. The next row opens these
    // groups again even if its keys are the same.
    for (std::size_t level = 0; level < keys_.size(); ++level)
        if (layout_.breaks[level].key.address() == key.address()) closeGroups(level);
}

void Report::finish() {
    closeGroups(0);
    if (anyDetail_) place(layout_.total, true, 0, Paginator::Placing::Clinging);
    paginator_.endPage();
}

/// `depth` counts the groups that a sum covers the innermost of; 0 stands for the whole report.
std::string Report::textOf(const Item& item, bool holding, std::size_t depth) const {
    if (item.kind == Item::Kind::Label) return item.text;
    if (item.kind == Item::Kind::Sum) {
        const Total& total = totals_.at(item.variable.address());
        // With 500 summed when the group opened and 620 now, the group shows 120.
        return item.picture.show(total.sum - total.atGroupStart[depth], decimalsKept);
    }
    if (!holding || !item.held) return item.picture.show(item.variable);
    const Held& held = held_.at(item.variable.address());
    if (held.source.type().isText()) return item.picture.show(Variable(const_cast<std::string&>(held.text)));
    Units units = held.units;
    return item.picture.show(Variable({FieldKind::Decimal, decimalsKept}, &units));
}

void Report::place(const Band& band, bool holding, std::size_t depth, Paginator::Placing placing) {
    paginator_.place(
        band,
        [this, holding, level = static_cast<unsigned>(depth)](
            const Item& item) { return textOf(item, holding, level); },
        placing);
}

}  // namespace convenios::print
