// Loads what goes with the rows that GLO.FILTRADO selects. A rejected statement is told to the user and loads nothing.
#pragma once

#include "billing/chart.h"

namespace convenios {

/// Into QLPRO.
void CargarTercerosMovimiento(Trace& trace);
/// Into QLCCOV.
void CargarClasificadoresConvenio(Trace& trace);
/// The lines of the rows' vouchers on the chart's accounts, into QLMCH: once for each loader that selects them.
void CargarMovimientoContable(const Chart& chart, Trace& trace);
/// The roles of the supply accounts, into QLVGSD.
void CargarCuentasSuministro(Trace& trace);

}  // namespace convenios
