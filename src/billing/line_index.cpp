#include "billing/line_index.h"

namespace convenios {
namespace {

template <class Record>
std::string entryKey(const Record& record) {
    return record.MCPCNS + '\0' + record.NROASIENTO;
}

/// The voucher, third party and reference, upper-cased and clipped: a line 't01' of 'f1' is of the row T01 of F1. The
/// two are kept apart, so that '12' of '345' is no document '123' of '45'.
template <class Record>
std::string documentKey(const Record& record) {
    return record.MCPCNS + '\0' + upper(clip(record.IDTERCERO)) + '\0' + upper(clip(record.REFERENCIA1));
}

bool isTagged(const QlmchRow& line, const Chart& chart) {
    for (const TaxRoutine& routine : chart.taxes)
        for (const TaxRoutine::Kind& kind : routine.kinds)
            if (line.*kind.tag == 1) return true;
    return false;
}

}  // namespace

LineIndex::LineIndex(const Chart& chart) {
    byEntry_.reserve(QLMCH.size());
    for (QlmchRow& line : QLMCH) {
        all_.push_back(&line);
        Lines& gross = byEntry_[entryKey(line)];
        (isTagged(line, chart) ? byDocument_[documentKey(line)] : gross).push_back(&line);
    }
}

LineIndex::Lines* LineIndex::grossLines(const QlmlcRow& row) {
    const auto found = byEntry_.find(entryKey(row));
    return found == byEntry_.end() ? nullptr : &found->second;
}

std::span<QlmchRow* const> LineIndex::taxLines(const QlmlcRow& row) {
    const auto found = byDocument_.find(documentKey(row));
    if (found == byDocument_.end()) return {};
    std::erase_if(found->second, [](const QlmchRow* line) { return line->ESTADO == 1; });
    return found->second;
}

bool sameDocument(const QlmlcRow& row, const QlmchRow& line) {
    return line.MCPCNS == row.MCPCNS && sameText(line.IDTERCERO, row.IDTERCERO) &&
           sameText(line.REFERENCIA1, row.REFERENCIA1);
}

}  // namespace convenios
