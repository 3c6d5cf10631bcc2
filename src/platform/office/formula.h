// Copying a spreadsheet formula to another cell.
#pragma once

#include <string>
#include <string_view>

namespace convenios::office {

/// The formula as it reads that many rows down and columns to the right: its references move, but for what "$" fixes.
std::string movedFormula(std::string_view formula, int rows, int columns);

}  // namespace convenios::office
