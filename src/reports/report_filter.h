// The SQL condition and order that the report launcher hands to what it starts.
#pragma once

#include <optional>

#include "runtime/date.h"
#include "shell/classification.h"
#include "shell/exports.h"

namespace convenios {

struct PeriodRange {
    PeriodGroup first, last;
};

/// Year, month and period as the one text in which periods are compared.
std::string joined(const PeriodGroup& period);

struct ReportSelection {
    std::string firstConvenio, lastConvenio;
    PeriodRange periods;
    /// The periods were typed, and not found from dates.
    bool byPeriod = false;
    /// "Especial Resumido ? "
    bool specialSummary = false;
    bool byEmployee = true, bySurname = false;
};

/// The periods of the calendars that hold both dates, or that begin and end on them when `exact`. Nothing when there
/// is none, or one of them is incomplete.
std::optional<PeriodRange> BuscarPeriodos(
    const std::string& firstConvenio, const std::string& lastConvenio, Date from, Date to, bool exact);

std::string ArmarFiltro(const ReportSelection& selection, const ClassificationTerms& classification);
std::string ArmarOrden(const ReportSelection& selection, const ClassificationTerms& classification);

}  // namespace convenios
