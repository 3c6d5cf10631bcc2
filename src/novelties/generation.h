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

/// Takes the free lines into a new batch or, when the period has batches and the user agrees, rebuilds those. It works
/// in one transaction and tells of every failure in the run log.
void ProcesarConvenio(const GenerationRequest& request, GenerationProgress& progress);

}  // namespace convenios
