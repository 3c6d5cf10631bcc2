// Makes the novelty of one accounting line and stamps the line and its instalment with the batch id.
#pragma once

#include "data/movement_records.h"
#include "novelties/generation_log.h"
#include "shell/exports.h"

namespace convenios {

/// All three writes stand or none does; true when they stand. `line` is as it was read: if its batch id has changed
/// since, someone else has it and it is passed over.
bool CrearNovedad(const MchRecord& line, const PeriodGroup& period, const std::string& batch, GenerationLog& log);

}  // namespace convenios
