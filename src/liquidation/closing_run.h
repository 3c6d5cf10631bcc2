// One closing of the queued calendars: invoices them, verifies the invoicing and closes those wholly invoiced.
#pragma once

#include <functional>
#include <set>

#include "liquidation/accounting_export.h"
#include "liquidation/closing_groups.h"
#include "runtime/plugin.h"
#include "shell/calendar_lock.h"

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
    /// Tells the user what became of a calendar, once its transaction is over; empty when there is nothing to tell.
    using Telling = std::function<void()>;

    void trace(const std::string& line) const;
    bool regenerationAgreed();
    void invoiceCalendars();
    void EjecutarPoliticaCierre(QcnvRow& calendar);
    Telling invoiceAndClose(QcnvRow& calendar, const Plugin* module);
    Telling ActualizarEstadoCalendario(QcnvRow& calendar, CalendarLock& lock);
    /// The invoiced rows of the calendar in the period globals, within the classification.
    Long invoicedRows(bool traced) const;
    /// The same, counted by the database, inside the calendar's transaction.
    Long countInvoicedRows() const;
    /// Notes that a calendar did not come through, and why, for the run log.
    void fell(const CalendarKey& calendar, std::string why);
    void VerificarCierre();

    const ClosingSettings& settings_;
    /// The groups as the user was asked about their invoices.
    ClosingGroups asked_;
    /// Those that this run closed, those that it found closed, and those whose work it kept, closed or not.
    std::set<CalendarKey> closed_, closedBefore_, cameThrough_;
    /// Those that did not come through, with the reason; and those that their check passed over, which the log also
    /// names when the run fails.
    std::map<CalendarKey, std::string> fallen_, passedOver_;
    /// Whether any calendar was handed to its module in this run.
    bool handedOver_ = false;
};

}  // namespace convenios
