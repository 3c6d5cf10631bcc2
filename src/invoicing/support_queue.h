// QSOP: the movement summed per classification value, convenio-period and concept, for the billing support.
#pragma once

#include "reports/concept_rules.h"
#include "runtime/queue.h"

namespace convenios {

struct QsopRow {
    String<20> CONVENIO;
    /// Convenio, year, month and period joined.
    String<30> LLAVE;
    String<50> DESCONV;
    String<255> RMPTO, DESCRMPTO, CAMPORMPTO;
    /// What the entry groups by, of which RMPTO is the printed text.
    std::string breakKey;
    String<20> CONCEPTO;
    String<40> DESCRIPCION;
    String<4> ANO;
    String<2> MES, PERIODO;
    Decimal<6> BASE;
    Long NROEMP = 0;
    Decimal<2> HORAS;
    Real FACTOR = 0;
    /// VALORIMP is the part of VALOR that is billed.
    Decimal<6> VALOR, VALORIMP;
    Real IVA = 0;
    Decimal<0> VALORIVA;
    /// Those of the rows added; one may stand more than once.
    std::vector<std::string> employees;

    /// Works out what needs all the rows: the number of distinct employees and the VAT.
    void settle(Real vatPercent);
};

/// Adds the row in MLC, with these amounts, to the entry of the break value in `GLO.breakKey`; its value is billed too
/// when `billed`. A row whose convenio or concept is not defined is dropped.
void AcumularSoporte(Queue<QsopRow>& QSOP, Weighted amounts, bool billed);

}  // namespace convenios
