// What the novelty windows and the generation share.
#pragma once

#include <string>

#include "sql/table.h"

namespace convenios {

/// Today as eight digits, then the clock reading: the consecutive of a typed novelty and the end of a batch id.
std::string clockConsecutive();

/// The name of the employee or third party of the novelty in NVNV; blank when there is no such one.
std::string noveltyHolderName();

/// Has the user choose `code` in a selection list whose table is primed; a typed code that exists needs no list.
/// False when a typed code is unknown and the user chose none.
bool resolveCode(Variable code, bool typed, FileManager& table, std::string_view column, void (*list)());

}  // namespace convenios
