// Display pictures: how a value is shown and how typed text is read back.
//
//   @s20      text of 20 characters
//   @n-15.2b  number 15 wide with 2 decimals, grouped; "b" shows nothing for 0, "@n015" fills with zeros and
//             "@n_15" only drops the grouping
//   @d6.      day, month and year, here with points; @d10 is year/month/day and @d12 the same without separators
//   @t4       hours, minutes and seconds; @t6 on the twelve-hour clock; "_" makes the separator a blank
#pragma once

#include <optional>

#include "runtime/variable.h"

namespace convenios {

class Picture {
public:
    enum class Kind { Text, Number, Date, Time };

    /// A text of any length.
    Picture() = default;
    /// The "@" is optional. Throws std::invalid_argument for what is no picture.
    Picture(const char* notation);
    /// For a notation that comes from outside the program.
    static std::optional<Picture> parse(std::string_view notation);
    /// The picture that a field has when nothing else is said.
    static Picture of(FieldType type);

    Kind kind() const { return kind_; }
    /// In characters; 0 for a text of any length.
    int width() const { return width_; }
    int decimals() const { return decimals_; }

    /// The value without padding. A text is cut to the width; a number never loses a digit or its sign.
    std::string show(const Variable& value) const;
    std::string show(Units units, int decimals) const;
    /// As `show`, padded to the width: numbers on the left, all else on the right.
    std::string format(const Variable& value) const;

    /// The number, day number or time that the text spells; 0 for a blank text, nothing for an impossible one.
    std::optional<double> read(std::string_view text) const;

private:
    std::string showDate(Date date) const;
    std::string showTime(Time time) const;
    std::optional<double> readDate(std::string_view text) const;

    Kind kind_ = Kind::Text;
    int width_ = 0;
    int decimals_ = 0;
    /// The order of a date's or time's parts.
    std::string_view parts_;
    char separator_ = 0;
    bool zeroFilled_ = false;
    bool grouped_ = true;
    bool blankWhenZero_ = false;
};

/// The value padded to the picture's width: `format(today(), "@d6.")`.
template <FieldValue T>
std::string format(T value, const Picture& picture) {
    return picture.format(value);
}

}  // namespace convenios
