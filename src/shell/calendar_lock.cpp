#include "shell/calendar_lock.h"

#include <algorithm>

#include "data/globals.h"
#include "runtime/text.h"
#include "ui/messages.h"

namespace convenios {

std::string CalendarId::describe() const {
    return clip(CONVENIO) + " " + clip(ANO) + " " + clip(MES) + " " + clip(PERIODO);
}

CalendarId currentCalendar() {
    return {clip(GLO.CONVENIO), clip(GLO.ANO), clip(GLO.MES), clip(GLO.PRD)};
}

CalendarLock::CalendarLock(std::vector<CalendarId> calendars) {
    std::ranges::sort(calendars);
    const auto [last, end] = std::ranges::unique(calendars);
    calendars.erase(last, end);
    sql::Session& session = sql::session();
    // On SQLite the transaction is already the only writer. On PostgreSQL the calendar's row is locked; one without
    // a row is locked by its name, so that its orphan movement is still written by one workstation at a time.
    const bool server = session.connection().engine() == sql::Engine::PostgreSQL;
    for (const CalendarId& calendar : calendars) {
        const sql::Cell key[] = {calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO};
        const auto rows = session.selectNow(
            std::string("SELECT ESTADO FROM CPV WHERE CONVENIO = $1 AND ANO = $2 AND MES = $3 AND PERIODO = $4") +
                (server ? " FOR UPDATE" : ""),
            key);
        if (!rows->empty()) {
            states_[calendar] = sql::textOf(rows->front().front());
        } else {
            states_[calendar] = std::nullopt;
            if (server) transaction_.lock("CPV " + calendar.describe());
        }
    }
}

bool CalendarLock::open(const CalendarId& calendar) const {
    const auto found = states_.find(calendar);
    return found == states_.end() || !found->second || isBlank(*found->second);
}

std::optional<CalendarId> CalendarLock::closedOne() const {
    for (const auto& [calendar, state] : states_)
        if (!open(calendar)) return calendar;
    return std::nullopt;
}

bool CalendarLock::refuseClosed(std::string_view caption) {
    const std::optional<CalendarId> closed = closedOne();
    if (!closed) return true;
    transaction_.rollback();
    ui::message(refusal(*closed), std::string(caption), ui::MessageIcon::Stop);
    return false;
}

std::string CalendarLock::refusal(const CalendarId& calendar) {
    return "El calendario " + calendar.describe() + " está cerrado.|No se escribió nada.";
}

}  // namespace convenios
