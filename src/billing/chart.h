// A chart of accounts: which accounting lines a builder loads, what each one carries, and what of that is billed.
#pragma once

#include <functional>

#include "data/module_queues.h"
#include "shell/trace.h"

namespace convenios {

/// The kind flag of an accounting line. A line has at most one; without any it carries a gross value.
using Tag = Byte QlmchRow::*;
using ValueColumn = Real BillingValues::*;

struct LineLoader {
    const char* tracePrefix;
    /// The condition on the line's account.
    std::string accounts;
    std::function<void(QlmchRow&, Trace&)> tag = {};
    bool creditsOnly = false;
};

/// Sums for a row the unused lines of its voucher, third party and reference that have one of its tags.
struct TaxRoutine {
    struct Kind {
        const char* name;
        Tag tag;
        ValueColumn column;
    };
    /// What its first trace line tells of: the row, or the line last read.
    enum class Opening { Silent, Row, LastLine };
    /// Which lines get a trace line each.
    enum class Candidates { None, OwnKind, OfTheRow };

    const char* name;
    std::vector<Kind> kinds;
    Opening opening;
    Candidates candidates = Candidates::OwnKind;

    bool takes(Tag tag) const { return std::ranges::find(kinds, tag, &Kind::tag) != kinds.end(); }
};

struct Chart {
    std::vector<LineLoader> loaders;
    std::vector<TaxRoutine> taxes;
    /// What is billed besides the gross value, the VAT and the consumption tax.
    ValueColumn alsoBilled;
    /// The fixed chart has its VAT on an account of its own, whatever role VGSD gives to others, and totals the
    /// stamp taxes.
    bool fixed;
};

/// The accounts that the company marks in VGSD and CUE.
Chart configuredChart();
/// Fifteen given accounts, and those of withholding at source in CUE.
Chart fixedChart();

/// The condition on VGSD that selects the variables of the supply accounts.
std::string supplyVariables();

}  // namespace convenios
