// Dates as day numbers, times of day, and the clock.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "runtime/number.h"

namespace convenios {

struct Date {
    /// Day 1 is 1 January of the year 1; 0 is the empty date.
    Long number = 0;

    /// The empty date when there is no such day.
    static Date of(int year, int month, int day);
    /// Reads "2026-03-31" and ignores what follows it; anything else gives the empty date.
    static Date fromIso(std::string_view text);

    bool empty() const { return number <= 0; }
    int year() const;
    int month() const;
    int day() const;
    /// Empty for the empty date.
    std::string iso() const;

    auto operator<=>(const Date&) const = default;
};

struct Time {
    /// Hundredths of a second since midnight, plus one; 0 is the empty time.
    Long number = 0;

    auto operator<=>(const Time&) const = default;
};

Date today();
Time timeOfDay();
/// Makes the clock answer these values; an empty one follows the system's clock again.
void fixClock(Date date, Time time = {});

}  // namespace convenios
