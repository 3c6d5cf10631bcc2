// Cuts the movement of the queued calendars into the groups that are invoiced together, and finds their invoices.
#pragma once

#include <compare>
#include <map>
#include <set>

#include "data/globals.h"
#include "sql/table.h"

namespace convenios {

struct CalendarKey {
    std::string CONVENIO, ANO, MES, PERIODO;

    CalendarKey(const QcnvRow& row) : CONVENIO(row.CONVENIO), ANO(row.ANO), MES(row.MES), PERIODO(row.PERIODO) {}
    auto operator<=>(const CalendarKey&) const = default;
};

struct ClosingGroup {
    /// The first invoice that any of its rows carries; blank without one.
    std::string CNSFCT;
    /// Every invoice that its rows carry.
    std::set<std::string> invoices;
    bool whollyInvoiced = true;
};

/// The groups of one calendar, by classification key.
using CalendarGroups = std::map<std::string, ClosingGroup>;
/// QMLC: by calendar, then by classification key.
using ClosingGroups = std::map<CalendarKey, CalendarGroups>;

/// The user has been shown a rejected statement, and the closing must go no further.
struct ClosingStopped {};

/// A movement statement rejected inside a calendar's transaction: the user is told once that is undone.
struct MovementRejected {
    std::string statement;
    Status status;
};

/// Selects the movement of the calendar in the period globals.
std::string calendarMovementStatement();
/// The condition of that statement.
std::string calendarCondition();
/// Into MLC. Throws ClosingStopped or, inside a transaction, where nobody may be told anything, MovementRejected.
Rows readCalendarMovement(const std::string& statement);

/// Tells and logs each fault of the calendar in the period globals, and leaves CPV and CNV loaded.
bool ValidarCalendarioCierre();
/// The groups of the calendar in the period globals. Throws as readCalendarMovement does.
CalendarGroups leermlc(bool traced);
/// Stops the closing: the user sees the code, the driver's message and the statement, which is on the clipboard.
[[noreturn]] void stopRejected(const std::string& statement, const Status& status);
/// The groups of every queued calendar that passes its check. Throws ClosingStopped.
ClosingGroups creaqmlc(bool traced);

}  // namespace convenios
