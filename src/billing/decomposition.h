// Splits each posted row of QLMLC into its gross value and taxes, as the accounting lines in QLMCH hold them.
#pragma once

#include "billing/chart.h"

namespace convenios {

/// Fills the value columns of the posted rows and replaces their VALOR by the billed value. A line serves one row:
/// the first by convenio, concept, third party, reference and value, the order in which QLMLC is left.
void DistribuirValores(const Chart& chart, Trace& trace);

/// Adds the posted rows' values to their concepts in QLCPTV.
void TotalizarConceptos();

}  // namespace convenios
