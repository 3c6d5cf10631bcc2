/*
 * Converts between calendar dates and day numbers through the day count of `std::chrono`, and
 * tells the current date and time. Numbers become calendar parts through `civil`; parts become
 * numbers through `Date::of`, which also does the checking for `fromIso`. The clock functions
 * answer what `fixClock` stored, and follow the system's local time while that is 0.
 */
#include "runtime/date.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>

#include "runtime/text.h"

namespace convenios {
namespace {

namespace chrono = std::chrono;

constexpr int dayNumberOf1970 = 719163;
constexpr int lastDayNumber = 3652059;  // 31 December 9999

std::atomic<Long> fixedDate, fixedTime;

// A number past the last day reads as 31 December 9999. Callers deal with the empty date before.
chrono::year_month_day civil(Date date) {
    return chrono::sys_days(chrono::days(std::clamp(date.number, 1, lastDayNumber) - dayNumberOf1970));
}

// Gives 0 unless all `count` characters are read as a number; `Date::of` then refuses the 0.
int digitsAt(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    const char* const end = text.data() + first + count;
    return std::from_chars(text.data() + first, end, value).ptr == end ? value : 0;
}

std::tm localTime(chrono::system_clock::time_point moment) {
    const std::time_t seconds = chrono::system_clock::to_time_t(moment);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

Date Date::of(int year, int month, int day) {
    // Checked before chrono's narrow types could wrap a large value; `ok` then refuses days such
    // as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
    const auto date = chrono::year(year) / month / day;
    if (!date.ok()) return {};
    return {static_cast<Long>(chrono::sys_days(date).time_since_epoch().count() + dayNumberOf1970)};
}

Date Date::fromIso(std::string_view text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return {};
    return of(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
}

int Date::year() const {
    return empty() ? 0 : static_cast<int>(civil(*this).year());
}
int Date::month() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil(*this).month()));
}
int Date::day() const {
    return empty() ? 0 : static_cast<int>(static_cast<unsigned>(civil(*this).day()));
}

std::string Date::iso() const {
    if (empty()) return {};
    // 20260331 gets its hyphens from the right, since an insertion at 4 would shift the place of
    // the other.
    std::string text = padLeft(std::to_string(year() * 10000 + month() * 100 + day()), 8, '0');
    return text.insert(6, 1, '-').insert(4, 1, '-');
}

Date today() {
    if (fixedDate != 0) return {fixedDate};
    const std::tm now = localTime(chrono::system_clock::now());
    return Date::of(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

Time timeOfDay() {
    if (fixedTime != 0) return {fixedTime};
    const auto moment = chrono::system_clock::now();
    const std::tm now = localTime(moment);
    const auto hundredths = chrono::duration_cast<chrono::milliseconds>(moment.time_since_epoch()).count() % 1000 / 10;
    // 12:30:15.25 gives 45015 * 100 + 25 + 1 = 4501526; the added 1 keeps midnight apart from the
    // empty time.
    return {static_cast<Long>(((now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec) * 100 + hundredths + 1)};
}

void fixClock(Date date, Time time) {
    fixedDate = date.number;
    fixedTime = time.number;
}

}  // namespace convenios
