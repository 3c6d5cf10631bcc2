// Integers, reals and fixed-point decimals, their rounding and their plain text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace convenios {

using Byte = std::uint8_t;
using Short = std::int16_t;
using Long = std::int32_t;
using Real = double;

/// A fixed-point amount counted in its smallest unit: 38 digits, so that no total overflows.
__extension__ using Units = __int128;

/// The value in units of 10^-decimals, rounded half away from zero on its decimal value: 1.005 gives 101 hundredths.
Units toUnits(double value, int decimals);
double fromUnits(Units units, int decimals);
/// Changes the number of decimals, rounding half away from zero.
Units rescale(Units units, int fromDecimals, int toDecimals);
/// "-1234.50": every decimal, no grouping.
std::string unitsText(Units units, int decimals);

inline double rounded(double value, int decimals = 0) {
    return fromUnits(toUnits(value, decimals), decimals);
}
/// A rate without a divisor is 0.
constexpr double divideOrZero(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// At most 15 significant digits, no exponent, no trailing zeros.
std::string plainNumber(double value);
/// The number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);
/// 0 for a text that is no number.
inline double toNumber(std::string_view text) {
    return parseNumber(text).value_or(0);
}

/// DECIMAL with that many decimals. Assigning rounds; adding and subtracting decimals is exact.
template <int Decimals>
struct Decimal {
    Units units = 0;

    Decimal() = default;
    Decimal(double value) : units(toUnits(value, Decimals)) {}
    operator double() const { return fromUnits(units, Decimals); }

    Decimal& operator+=(Decimal other) {
        units += other.units;
        return *this;
    }
    Decimal& operator-=(Decimal other) {
        units -= other.units;
        return *this;
    }
};

template <int Decimals>
Decimal<Decimals> operator+(Decimal<Decimals> a, Decimal<Decimals> b) {
    return a += b;
}
template <int Decimals>
Decimal<Decimals> operator-(Decimal<Decimals> a, Decimal<Decimals> b) {
    return a -= b;
}

/// Exact, without trailing zeros.
std::string plainNumber(Units units, int decimals);
template <int Decimals>
std::string plainNumber(Decimal<Decimals> value) {
    return plainNumber(value.units, Decimals);
}

}  // namespace convenios
