// Finds the accounting lines of QLMCH that a row may take, without going through all of them.
#pragma once

#include <span>

#include "billing/chart.h"

namespace convenios {

/// Every list is in the order of the queue, which must not change while the index lives.
class LineIndex {
public:
    using Lines = std::vector<QlmchRow*>;

    explicit LineIndex(const Chart& chart);

    const Lines& all() const { return all_; }
    /// The untagged lines of the row's voucher and entry number: entries are numbered within a voucher. Null when the
    /// entry has no line of any kind.
    Lines* grossLines(const QlmlcRow& row);
    /// The unused tagged lines of the row's voucher, third party and reference.
    std::span<QlmchRow* const> taxLines(const QlmlcRow& row);

private:
    Lines all_;
    std::unordered_map<std::string, Lines> byEntry_;
    std::unordered_map<std::string, Lines> byDocument_;
};

/// Whether the line is of the row's voucher, third party and reference.
bool sameDocument(const QlmlcRow& row, const QlmchRow& line);

}  // namespace convenios
