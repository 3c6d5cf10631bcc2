// Turns the supply lines of one convenio and period into novelties under one batch id.
#pragma once

#include "shell/exports.h"

namespace convenios {

/// What the window shows of a run: a status text and a percentage.
struct GenerationProgress {
    CString<61> DSC;
    Long TREG = 0;
};

struct GenerationRequest {
    /// As it is stored.
    std::string convenio;
    PeriodGroup period;
    /// Writes a line for every step to the run log.
    bool trace = false;

    /// What every batch id of the convenio and period begins with.
    std::string batchPrefix() const { return convenio + period.ANO + period.MES + period.PERIODO; }
};

/// What became of the lines of one convenio.
struct GenerationOutcome {
    /// Some step wrote an error line to the run log.
    bool failed = false;
    /// Lines found to take, and those that now carry a novelty of the new batch. An error before the lines were read,
    /// a closed calendar or batches changed meanwhile leave none found.
    std::size_t found = 0, taken = 0;

    bool complete() const { return !failed && taken == found; }
};

/// Takes the free lines into a new batch or, when the period has batches and the user agrees, rebuilds those. It works
/// in one transaction that holds the calendar and tells of every failure in the run log.
GenerationOutcome ProcesarConvenio(const GenerationRequest& request, GenerationProgress& progress);

}  // namespace convenios
