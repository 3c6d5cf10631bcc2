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
    /// What became of a queued calendar in this run. One without any was not reached.
    struct Outcome {
        enum Kind {
            /// This run closed it.
            Closed,
            /// Its work was kept, but it is not wholly invoiced, or has no movement: it stays open.
            Kept,
            /// It was found closed, before the run or by another workstation meanwhile.
            ClosedBefore,
            /// It did not come through.
            Fallen,
            /// Its check passed it over, with its own messages.
            PassedOver,
            /// Novelties were written after its liquidation: it must be liquidated again, and nothing was written.
            NewNovelties,
        } kind;
        /// For the run log when the run fails.
        std::string why;

        /// Whether the run cannot be told a success.
        bool failed() const { return kind == ClosedBefore || kind == Fallen || kind == NewNovelties; }
        /// Whether it leaves the queue after a run that failed: there is nothing more to do with it.
        bool done() const { return kind == Closed || kind == Kept || kind == ClosedBefore; }
    };

    /// Notes what became of a calendar; the first word on it stands.
    void settle(const CalendarKey& calendar, Outcome::Kind kind, std::string why = {});
    /// Notes that a calendar did not come through, and why, for the run log.
    void fell(const CalendarKey& calendar, std::string why) { settle(calendar, Outcome::Fallen, std::move(why)); }
    const Outcome* outcomeOf(const CalendarKey& calendar) const;
    void VerificarCierre();

    const ClosingSettings& settings_;
    /// The groups as the user was asked about their invoices.
    ClosingGroups asked_;
    std::map<CalendarKey, Outcome> outcomes_;
    /// Whether any calendar was handed to its module in this run.
    bool handedOver_ = false;
};

}  // namespace convenios
