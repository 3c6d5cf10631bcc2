// Totals, employee by employee, what was billed and what the payroll paid, each side weighed by its group of concepts.
#pragma once

#include <map>

#include "data/tables.h"
#include "runtime/queue.h"
#include "shell/trace.h"

namespace convenios {

class ComparisonTotals {
public:
    /// Fine enough to keep every weighted value whole, and to make equal totals differ by exactly 0.
    using Amount = Decimal<10>;
    struct Totals {
        Amount VALORMLQ, VALORMLC;
    };

    /// Loads the rows of the groups `GLO.AGRUP_CPT_D` (payroll) and `GLO.AGRUP_CPT_H` (billing).
    explicit ComparisonTotals(Trace trace);

    /// Both read the rows that `GLO.WHERE_MLC` or `GLO.WHERE_MLQ` selects.
    void BuscarEmpleadosMLC();
    void BuscarEmpleadosMLQ();

    /// By employee.
    std::map<std::string, Totals> QEMP;

private:
    template <class Record>
    void read(Table<Record>& table, const std::string& statement, const String<4>& group, Amount Totals::*side);
    Real AplicarAgrupacion(const String<4>& group, const String<4>& concepto, Real value) const;
    void LLENAR_COLA(const String<20>& employee, Amount Totals::*side, Amount amount);

    Trace trace_;
    Queue<CadRecord> LQCAD;
};

}  // namespace convenios
