/*
 * Guards writes to billing calendars by reading their states from CPV inside a transaction, and
 * keeps in NVLQ the employees whose novelties await liquidation. CalendarLock reads the states
 * once, when constructed, and open, closedOne and refuseClosed answer from that copy. writeHolding
 * runs the whole sequence of lock, test, write and commit. The NVLQ functions use the same session
 * and open no transaction themselves, so they belong between the lock and its commit.
 */
#include "shell/calendar_lock.h"

#include <algorithm>

#include "data/globals.h"
#include "runtime/text.h"
#include "suite/states.h"
#include "ui/messages.h"

namespace convenios {

std::string CalendarId::describe() const {
    return clip(CONVENIO) + " " + clip(ANO) + " " + clip(MES) + " " + clip(PERIODO);
}

CalendarId currentCalendar() {
    return {clip(GLO.CONVENIO), clip(GLO.ANO), clip(GLO.MES), clip(GLO.PRD)};
}

namespace {

constexpr char stateOf[] = "SELECT ESTADO FROM CPV WHERE CONVENIO = $1 AND ANO = $2 AND MES = $3 AND PERIODO = $4";

// No value means that the calendar has no row, which differs from a row with a blank state. FOR
// UPDATE is added only on request, because SQLite does not know the clause.
std::optional<std::string> readState(const CalendarId& calendar, bool locking) {
    const sql::Cell key[] = {calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO};
    const auto rows = sql::session().selectNow(std::string(stateOf) + (locking ? " FOR UPDATE" : ""), key);
    if (rows->empty()) return std::nullopt;
    return sql::textOf(rows->front().front());
}

bool isOpen(const std::optional<std::string>& state, OpenTest test = isOpenCalendar) {
    return !state || test(*state);
}

}  // namespace

// Reads without a lock, so the state may change right afterwards; a write has to be decided under
// a CalendarLock.
bool calendarClosed(const CalendarId& calendar) {
    return !isOpen(readState(calendar, false));
}

// transaction_ is a member and so is already constructed when the body runs, which puts the reads
// below inside it.
CalendarLock::CalendarLock(std::vector<CalendarId> calendars) {
    std::ranges::sort(calendars);
    // A row that stays in its calendar names the same one as left and entered; after sorting, the
    // duplicates are adjacent and only one is kept.
    const auto [last, end] = std::ranges::unique(calendars);
    calendars.erase(last, end);
    // On SQLite the transaction is already the only writer. On PostgreSQL the calendar's row is locked; one without
    // a row is locked by its name, so that its orphan movement is still written by one workstation at a time.
    const bool server = sql::session().connection().engine() == sql::Engine::PostgreSQL;
    // Follows the sorted order. If one workstation took A then B and another B then A, each could
    // end up waiting for the other.
    for (const CalendarId& calendar : calendars) {
        states_[calendar] = readState(calendar, server);
        if (!states_[calendar] && server) transaction_.lock("CPV " + calendar.describe());
    }
}

// A calendar that was not given to the constructor counts as open, so ask only about those that
// were.
bool CalendarLock::open(const CalendarId& calendar, OpenTest test) const {
    const auto found = states_.find(calendar);
    return found == states_.end() || isOpen(found->second, test);
}

std::optional<CalendarId> CalendarLock::closedOne(OpenTest test) const {
    for (const auto& [calendar, state] : states_)
        if (!open(calendar, test)) return calendar;
    return std::nullopt;
}

// True leaves the transaction open for the caller to write in and commit.
bool CalendarLock::refuseClosed(std::string_view caption) {
    const std::optional<CalendarId> closed = closedOne();
    if (!closed) return true;
    // Undone before the message appears, so that no lock is held while the user reads it.
    transaction_.rollback();
    ui::message(refusal(*closed) + "|No se escribió nada.", std::string(caption), ui::MessageIcon::Stop);
    return false;
}

std::string CalendarLock::refusal(const CalendarId& calendar) {
    return "El calendario " + calendar.describe() + " está cerrado.";
}

namespace new_novelties {

namespace {

constexpr char calendarIs[] = "CONVENIO = $1 AND ANO = $2 AND MES = $3 AND PERIODO = $4";

std::vector<sql::Cell> keyOf(const CalendarId& calendar) {
    return {calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO};
}

}  // namespace

// Noting the same employee twice leaves one row, and a failed write throws, so the caller's
// transaction does not go on without the note.
void note(const CalendarId& calendar, std::string_view employee) {
    static const std::string statement =
        "INSERT INTO NVLQ (CONVENIO, ANO, MES, PERIODO, EMPLEADO) VALUES ($1, $2, $3, "
        "$4, $5) ON CONFLICT DO NOTHING";
    std::vector<sql::Cell> key = keyOf(calendar);
    key.emplace_back(clip(employee));
    sql::session().write(statement, key).orThrow();
}

// The condition is placed in the statement as it stands and must be complete SQL over the columns
// of NVNV. The rows are read from there, so call this before deleting them.
void noteWhere(const std::string& condition) {
    sql::session()
        .write("INSERT INTO NVLQ (CONVENIO, ANO, MES, PERIODO, EMPLEADO) SELECT DISTINCT " + storedText("CONVENIO") +
                   ", " + storedText("ANO") + ", " + storedText("MES") + ", " + storedText("PERIODO") + ", " +
                   storedText("EMPLEADO") + " FROM NVNV WHERE " + condition + " ON CONFLICT DO NOTHING",
            {})
        .orThrow();
}

void liquidated(const CalendarId& calendar, std::string_view employee) {
    std::vector<sql::Cell> key = keyOf(calendar);
    std::string statement = std::string("DELETE FROM NVLQ WHERE ") + calendarIs;
    // The fifth value is added together with its placeholder; without an employee the statement
    // has only four and removes all of the calendar's notes.
    if (!isBlank(employee)) {
        statement += " AND EMPLEADO = $5";
        key.emplace_back(clip(employee));
    }
    sql::session().write(statement, key).orThrow();
}

std::vector<std::string> of(const CalendarId& calendar) {
    const auto rows = sql::session().selectNow(
        std::string("SELECT EMPLEADO FROM NVLQ WHERE ") + calendarIs + " ORDER BY EMPLEADO", keyOf(calendar));
    std::vector<std::string> employees;
    for (const sql::CellRow& row : *rows) {
        const std::string employee = sql::textOf(row.front());
        // An employee with a code is listed as is. An empty code is replaced by one entry for each
        // third party, so a single row in NVLQ may give several names.
        if (!employee.empty()) {
            employees.push_back(employee);
            continue;
        }
        // A novelty of a third party without an employee code is named by the third party it carries.
        const auto parties = sql::session().selectNow(
            "SELECT DISTINCT " + storedText("IDTERCERO") + " FROM NVNV WHERE " + calendarIs + " AND " +
                storedText("EMPLEADO") + " = '' AND " + storedText("IDTERCERO") + " <> '' ORDER BY 1",
            keyOf(calendar));
        for (const sql::CellRow& party : *parties) employees.push_back(sql::textOf(party.front()) + " (tercero)");
        if (parties->empty()) employees.push_back("(sin código)");
    }
    return employees;
}

}  // namespace new_novelties

// The write runs only when no calendar is closed under the test, and a failed status skips the
// commit. A DatabaseError, from waiting for the lock or from the write itself, comes back as a
// refusal with its text; other exceptions pass through.
Status writeHolding(std::vector<CalendarId> calendars, const std::function<Status()>& write, OpenTest test) {
    try {
        CalendarLock lock(std::move(calendars));
        if (const auto closed = lock.closedOne(test)) return {Status::Refused, CalendarLock::refusal(*closed)};
        Status status = write();
        if (!status.failed()) lock.commit();
        return status;
    } catch (const DatabaseError& error) {
        return {Status::Refused, error.what()};
    }
}

}  // namespace convenios
