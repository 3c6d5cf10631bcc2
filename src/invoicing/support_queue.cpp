#include "invoicing/support_queue.h"

#include "data/globals.h"

namespace convenios {
namespace {

using ByEntry = By<&QsopRow::breakKey, &QsopRow::LLAVE, &QsopRow::CONCEPTO>;

/// A factor up to 1 is a fraction; above it, already a percentage.
Real inPercent(Real factor) {
    return factor > 1 ? factor : factor * 100;
}

QsopRow newEntry(const std::string& key) {
    QsopRow entry;
    entry.CONVENIO = MLC.CONVENIO;
    entry.LLAVE = key;
    entry.DESCONV = CNV.DESCRIPCION;
    entry.RMPTO = GLO.RPMTO;
    entry.breakKey = GLO.breakKey;
    entry.DESCRMPTO = GLO.DESCPMTO;
    entry.CAMPORMPTO = GLO.CAMRPMTO;
    entry.CONCEPTO = MLC.CONCEPTO;
    entry.DESCRIPCION = CPT.DESCRIPCION;
    entry.ANO = MLC.ANO;
    entry.MES = MLC.MES;
    entry.PERIODO = MLC.PERIODO;
    entry.FACTOR = inPercent(MLC.POR_BASE);
    return entry;
}

}  // namespace

void QsopRow::settle(Real vatPercent) {
    std::ranges::sort(employees);
    employees.erase(std::unique(employees.begin(), employees.end()), employees.end());
    NROEMP = static_cast<Long>(employees.size());
    IVA = vatPercent;
    VALORIVA = VALORIMP * vatPercent / 100;
}

void AcumularSoporte(Queue<QsopRow>& QSOP, Weighted amounts, bool billed) {
    const std::string key = MLC.CONVENIO + MLC.ANO + MLC.MES + MLC.PERIODO;
    QsopRow* entry = QSOP.find<ByEntry>(GLO.breakKey, key, MLC.CONCEPTO);
    if (!entry) {
        if (!CNV.lookup(MLC.CONVENIO) || !CPT.lookup(MLC.CONCEPTO)) return;
        entry = &QSOP.add(newEntry(key));
    }
    const Decimal<6> value = amounts.value;
    entry->BASE += MLC.BASE;
    entry->HORAS += amounts.hours;
    entry->VALOR += value;
    if (billed) entry->VALORIMP += value;
    if (entry->employees.empty() || entry->employees.back() != MLC.EMPLEADO) entry->employees.push_back(MLC.EMPLEADO);
}

}  // namespace convenios
