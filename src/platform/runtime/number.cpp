/*
 * Converts between doubles, 128-bit fixed-point integers and decimal text. Where binary error
 * could spoil a result, toScientific prints the double and reads its digits back as an integer
 * with a power of ten, which rescale then rounds or plainNumber spells out. Amounts become text
 * through digitsOf and unitsText.
 */
#include "runtime/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "runtime/text.h"

namespace convenios {
namespace {

constexpr int significantDigits = 15;
constexpr int largestExponent = 36;

// Runs from 10^0 to 10^38, the largest power of ten that fits a signed 128-bit integer.
constexpr auto powersOfTen = [] {
    std::array<Units, largestExponent + 3> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

double realPowerOfTen(int exponent) {
    return exponent <= 18 ? static_cast<double>(static_cast<std::int64_t>(powersOfTen[exponent]))
                          : std::pow(10, exponent);
}

/// digits × 10^exponent
struct Scientific {
    std::int64_t digits = 0;
    int exponent = 0;
};

/// With 15 significant digits, which hides binary noise, or else with all that the double has.
Scientific toScientific(double value, bool allDigits) {
    char text[40];
    char* const end =
        allDigits
            ? std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr
            : std::to_chars(text, std::end(text), value, std::chars_format::scientific, significantDigits - 1).ptr;
    const char* const mark = std::find(text, end, 'e');
    Scientific result;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, result.exponent);
    ++result.exponent;
    // The sign and the point sort below '0' and are skipped. 1.005 prints as 1.00500000000000e+00
    // and ends as 100500000000000 × 10^-14.
    for (const char* digit = text; digit != mark; ++digit) {
        if (*digit < '0') continue;
        result.digits = result.digits * 10 + (*digit - '0');
        --result.exponent;
    }
    if (value < 0) result.digits = -result.digits;
    return result;
}

std::string digitsOf(Units magnitude) {
    constexpr int chunk = 18;
    if (magnitude < powersOfTen[chunk]) return std::to_string(static_cast<std::int64_t>(magnitude));
    // Without the padding the low chunk would lose its leading zeros: 10^18 + 5 needs seventeen of
    // them before the 5.
    return digitsOf(magnitude / powersOfTen[chunk]) + padLeft(digitsOf(magnitude % powersOfTen[chunk]), chunk, '0');
}

}  // namespace

Units toUnits(double value, int decimals) {
    if (!std::isfinite(value)) return 0;
    const double scaled = std::abs(value) * realPowerOfTen(decimals);
    if (scaled < 1e13) {
        const auto whole = static_cast<std::int64_t>(scaled);
        const double fraction = scaled - static_cast<double>(whole);
        // A fraction this close to a half may be off by binary error: 1.005 × 100 comes out just
        // under 100.5. Such a value is rounded on its decimal digits below and gives 101.
        const bool nearHalf = std::abs(fraction - 0.5) <= scaled * 1e-14;
        if (!nearHalf) return (value < 0 ? -1 : 1) * (whole + (fraction > 0.5));
    }
    if (scaled >= 1e36) return (value < 0 ? -1 : 1) * powersOfTen[largestExponent];
    // From 1e14 units on, 15 digits leave none behind the unit to round by, so all the double's
    // digits are taken.
    const auto [digits, exponent] = toScientific(value, scaled >= 1e14);
    return rescale(digits, -exponent, decimals);
}

double fromUnits(Units units, int decimals) {
    const auto narrow = static_cast<std::int64_t>(units);
    return (narrow == units ? static_cast<double>(narrow) : static_cast<double>(units)) / realPowerOfTen(decimals);
}

Units rescale(Units units, int fromDecimals, int toDecimals) {
    if (toDecimals >= fromDecimals) {
        // Clamping first keeps the product within 10^36; from 2 to 4 decimals the limit is 10^34.
        const Units limit = powersOfTen[largestExponent - (toDecimals - fromDecimals)];
        return std::clamp(units, -limit, limit) * powersOfTen[toDecimals - fromDecimals];
    }
    const Units divisor = powersOfTen[std::min(fromDecimals - toDecimals, largestExponent)];
    // Division truncates toward zero, so half the divisor goes in with the amount's sign: -125
    // from 2 decimals to 1 is (-125 - 5) / 10 = -13.
    return (units + (units < 0 ? -divisor : divisor) / 2) / divisor;
}

std::string unitsText(Units units, int decimals) {
    std::string text = digitsOf(units < 0 ? -units : units);
    if (decimals > 0) {
        // Ensures a digit before the point: 5 with 2 decimals becomes "005", then "0.05".
        if (std::ssize(text) <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
        text.insert(text.size() - decimals, 1, '.');
    }
    if (units < 0) text.insert(0, 1, '-');
    return text;
}

std::string plainNumber(Units units, int decimals) {
    std::string text = unitsText(units, decimals);
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string plainNumber(double value) {
    if (!std::isfinite(value)) return "0";
    if (std::abs(value) < 1e15 && value == std::trunc(value)) return std::to_string(static_cast<std::int64_t>(value));
    const auto [digits, exponent] = toScientific(value, false);
    return exponent >= 0 ? std::to_string(digits).append(exponent, '0') : plainNumber(digits, -exponent);
}

std::optional<double> parseNumber(std::string_view text) {
    text = clipView(text);
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", and stops without error at the first character it
    // cannot use.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace convenios
