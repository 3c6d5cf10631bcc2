// Keeps other workstations off a calendar's movement, invoices and state while this one writes them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sql/session.h"
#include "suite/states.h"

namespace convenios {

/// A billing calendar by its key, as stored.
struct CalendarId {
    std::string CONVENIO, ANO, MES, PERIODO;

    auto operator<=>(const CalendarId&) const = default;
    /// "C01 2026 03 01", for the user.
    std::string describe() const;
};

/// Whether a writer takes a calendar in that state as open. The liquidation side takes only a blank one.
using OpenTest = bool (*)(std::string_view state);

/// The calendar of the period globals.
CalendarId currentCalendar();
/// Whether the calendar is closed now: for a loop that stops once a writer was refused.
bool calendarClosed(const CalendarId& calendar);

/// A transaction that holds the calendars named, locked in key order, so that two workstations that write the same
/// calendars never interleave and never deadlock. It waits a bounded time for another workstation, then throws
/// DatabaseError. Under the lock it reads each calendar's state again: what the user decided on may have changed.
class CalendarLock {
public:
    explicit CalendarLock(std::vector<CalendarId> calendars);
    explicit CalendarLock(CalendarId calendar) : CalendarLock(std::vector{std::move(calendar)}) {}

    /// Not closed: blank however it is stored (or open by the writer's own test), or no calendar row at all.
    bool open(const CalendarId& calendar, OpenTest test = isOpenCalendar) const;
    /// The first of the calendars that is closed, if any.
    std::optional<CalendarId> closedOne(OpenTest test = isOpenCalendar) const;
    /// False when one of the calendars is closed: the transaction is then undone and the user told.
    bool refuseClosed(std::string_view caption);
    /// What the user is told of a closed calendar that was to be written.
    static std::string refusal(const CalendarId& calendar);

    Transaction& transaction() { return transaction_; }
    void commit() { transaction_.commit(); }

private:
    Transaction transaction_;
    /// The state of each calendar as read under the lock; none for a calendar without a row.
    std::map<CalendarId, std::optional<std::string>> states_;
};

/// What the program wrote of a calendar's novelties after their liquidation, kept by employee (or third party) under
/// the calendar's lock, inside the writer's transaction: a closing then leaves the calendar open until it is liquidated
/// again. Novelties that other programs write are theirs to tell.
namespace new_novelties {

/// The novelties of the employee in the calendar were written.
void note(const CalendarId& calendar, std::string_view employee);
/// Those of the novelties in NVNV that the condition selects were written, or are about to be deleted.
void noteWhere(const std::string& condition);
/// The calendar was liquidated, whole when the employee is blank.
void liquidated(const CalendarId& calendar, std::string_view employee);
/// The employees whose novelties of the calendar were written after its liquidation, read under its lock, as the user
/// is told them: one without a code by the third parties of the calendar's novelties that have none, or "(sin código)".
std::vector<std::string> of(const CalendarId& calendar);

}  // namespace new_novelties

/// A form's write, in a transaction that holds the calendars that the row leaves and enters. A closed one refuses
/// it, and so does one that another workstation holds too long; either way nothing is written.
Status writeHolding(
    std::vector<CalendarId> calendars, const std::function<Status()>& write, OpenTest test = isOpenCalendar);

}  // namespace convenios
