/*
 * Turns typed text into a number through the entry's picture, then refuses what the variable's
 * integer type or the picture's width cannot hold; dates, times and amounts skip that second
 * check.
 */
#include "ui/control.h"

#include <cmath>
#include <limits>

namespace convenios::ui {

std::optional<double> readTyped(const Control& entry, std::string_view text) {
    const FieldType type = entry.variable.type();
    const auto number = entry.picture.read(text);
    const bool calendar = entry.picture.kind() == Picture::Kind::Date || entry.picture.kind() == Picture::Kind::Time;
    if (!number || calendar || type.isAmount()) return number;

    const double largest = type.kind == FieldKind::Byte    ? std::numeric_limits<Byte>::max()
                           : type.kind == FieldKind::Short ? std::numeric_limits<Short>::max()
                                                           : std::numeric_limits<Long>::max();
    // For a Byte, 255 passes if the picture is at least three characters wide, while 256, -1 and
    // 2.5 are refused.
    const bool fits = *number == std::trunc(*number) && std::abs(*number) <= largest &&
                      (*number >= 0 || type.kind != FieldKind::Byte) &&
                      std::ssize(plainNumber(*number)) <= entry.picture.width();
    return fits ? number : std::nullopt;
}

}  // namespace convenios::ui
