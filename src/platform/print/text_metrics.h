// How much room a text takes in the reports' typeface, without asking a graphics library.
#pragma once

#include <string_view>

#include "print/page.h"

namespace convenios::print {

/// How small, in percent, a text is set before it is cut.
constexpr int smallestText = 75;
/// Nothing is set smaller than this, in points; a number that still does not fit is narrowed when it is painted.
constexpr double smallestPoints = 6;

int textWidth(std::string_view text, const Font& font);

/// Breaks at blanks and line ends, and inside a word that is wider than a whole line even when set smaller.
std::vector<std::string> wrapText(std::string_view text, const Font& font, int width);

}  // namespace convenios::print
