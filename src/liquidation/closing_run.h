// One closing of the queued calendars: invoices them, verifies the invoicing and closes those wholly invoiced.
#pragma once

#include <set>

#include "liquidation/accounting_export.h"
#include "liquidation/closing_groups.h"

namespace convenios {

/// The system variables, as they stood when the window opened.
struct ClosingSettings {
    ClosingSettings();

    /// What follows a closing module: 0 nothing, 2 the accounting export; otherwise it must leave `GLO.TREG` above 0.
    Real nativeExport;
    AccountingExport accounting;
    bool dateLocked, traced;
};

class ClosingRun {
public:
    explicit ClosingRun(const ClosingSettings& settings) : settings_(settings) {}

    /// `procedure` is named in the run log's header.
    void run(const std::string& procedure);

private:
    void trace(const std::string& line) const;
    bool regenerationAgreed() const;
    void invoiceCalendars();
    void EjecutarPoliticaCierre(QcnvRow& calendar);
    bool hasInvoicedRows() const;
    void VerificarCierre();
    /// Returns the calendars that it closed.
    std::set<CalendarKey> ActualizarEstadoCalendarios() const;
    bool closeCalendar(const CalendarKey& calendar) const;

    const ClosingSettings& settings_;
    /// Those whose module could not run. Whatever older invoices they carry, they are not closed.
    std::set<CalendarKey> notRun_;
};

}  // namespace convenios
