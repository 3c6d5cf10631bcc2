// What the report launchers share: a range of convenios, a range of periods and an optional concept group.
#pragma once

#include "reports/report_filter.h"
#include "shell/procedure_window.h"

namespace convenios {

/// The first convenio is `GLO.CONVENIO`. Choosing the start of a range pushes its end forward when need be.
class RangeWindow : public ProcedureWindow {
protected:
    using ProcedureWindow::ProcedureWindow;

    /// The layout holds all three, and a check on `GLO.IND_AGRUPA`.
    Control conveniosRow();
    Control periodsRow();
    static Control groupRow();

    /// Starts without convenio, grouping or classification. An override calls this.
    void opened() override;
    void MostrarAgrupacion();

    bool conveniosAndGroupGiven() const;
    bool periodsGiven() const { return typedPeriods.first.complete() && typedPeriods.last.complete(); }
    void refuseIncomplete();

    CString<21> lastConvenio;
    PeriodRange typedPeriods;

private:
    void lookUpPeriod(const char* entry, const char* button, PeriodGroup& period);
};

}  // namespace convenios
