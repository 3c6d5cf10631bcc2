// The trace of the decomposition, step by step. That of the fixed chart tells a little more of the accounts.
#pragma once

#include "billing/chart.h"

namespace convenios {

class DecompositionTrace {
public:
    /// QLMCH is loaded and sorted.
    DecompositionTrace(Trace& trace, const Chart& chart);

    bool on() const { return trace_.on(); }

    void rowBegins(const QlmlcRow& row);
    void entryLookedUp(const QlmlcRow& row, bool found);
    void routineOfRow(const char* routine, const QlmlcRow& row) const;
    void grossLine(const QlmlcRow& row, const QlmchRow& line) const;
    void classifying(const QlmlcRow& row, const QlmchRow& line, const QlvgsdRow* account) const;
    void classified(const QlmlcRow& row, const QlvgsdRow& account) const;
    void taxBegins(const TaxRoutine& routine, const QlmlcRow& row) const;
    void taxLine(const TaxRoutine& routine, const QlmlcRow& row, const QlmchRow& line, bool ownKind) const;
    void rowEnds(const QlmlcRow& row) const;

private:
    std::string accountOf(const QlmchRow& line) const { return fixed_ ? " QLMCH:CUENTA " + line.CUENTA : ""; }

    Trace& trace_;
    bool fixed_;
    std::string NIT;
    /// Of the line last read: the last one loaded, then the last of the queue, or none after an unknown entry.
    std::string lastAccount_;
};

}  // namespace convenios
