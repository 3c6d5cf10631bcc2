// Turns a report's rows into bands: it detects the breaks, keeps the totals and hands the bands to the paginator.
#pragma once

#include <unordered_map>

#include "print/paginator.h"

namespace convenios::print {

/// A footer shows the values of the group that ended, and so does the header of a page that it begins.
class Report {
public:
    Report(ReportLayout layout, const Geometry& geometry, const Appearance& appearance, Paginator::PageSink sink);

    /// The detail band for the row that the variables hold, after the footers and headers of the keys that changed.
    void printDetail();
    /// A band outside the breaks.
    void print(const Band& band);
    /// Such bands on one page, so that no heading is left at the foot without its first row.
    void printTogether(const std::vector<const Band*>& bands);
    /// A band outside the breaks that does not open a page alone: it takes the bands printed together last along.
    void printTotal(const Band& band);
    /// Ends the groups from the break on that key inwards, without waiting for the next row.
    void endGroup(const Variable& key);
    /// The last footers, the total and the last page.
    void finish();
    /// Until it is called again, a page that begins also repeats these headings, as the variables then hold them,
    /// after those of the open groups.
    void repeatOnNewPages(std::vector<const Band*> headings) { repeated_ = std::move(headings); }
    /// Of each page handed on so far.
    std::vector<Paginator::Numbering> numbering() const { return paginator_.numbering(); }

private:
    /// A variable's value at the last printed row.
    struct Held {
        Variable source;
        std::string text = {};
        Units units = 0;
    };
    /// A variable's total over all the rows so far, and what that was when each open group began.
    struct Total {
        Variable source;
        Units sum = 0;
        std::vector<Units> atGroupStart = {};
    };

    void enrol(const Band& band, bool holding);
    void hold();
    void closeGroups(std::size_t outermost);
    void openGroups();
    std::string textOf(const Item& item, bool holding, std::size_t depth) const;
    void place(const Band& band, bool holding, std::size_t depth, Paginator::Placing placing = {});
    void repeatHeadings(bool carrying);
    /// What a page repeats if it begins with the block that the next row opens.
    void beginBlock() { carried_ = {keys_.size(), repeated_}; }

    ReportLayout layout_;
    Paginator paginator_;
    std::unordered_map<const void*, Held> held_;
    std::unordered_map<const void*, Total> totals_;
    /// The keys of the open groups, the outermost first.
    std::vector<std::string> keys_;
    /// How many of the open groups have printed their header.
    std::size_t headed_ = 0;
    std::vector<const Band*> repeated_;
    /// The headings in force outside the block of the last row: the groups that it continues and the repeated bands.
    struct Carried {
        std::size_t headed = 0;
        std::vector<const Band*> repeated;
    } carried_;
    bool anyDetail_ = false, newPageDue_ = false;
};

}  // namespace convenios::print
