// The states that other programs of the suite store their own way: NULL, '' and blanks all mean blank, and a flag may
// carry trailing blanks. Each test is written here once, as an SQL condition and as the same test of a value read.
#pragma once

#include <string>
#include <string_view>

namespace convenios {

/// The column as the program reads it: NULL and trailing blanks gone.
std::string storedText(std::string_view column);

/// The liquidation side and the closing take a calendar as open while its state is blank.
std::string openCalendar(std::string_view column = "CPV.ESTADO");
bool isOpenCalendar(std::string_view state);

/// The novelty side and the lookups offer every calendar that is not closed, "1" being the only state written.
std::string unclosedCalendar(std::string_view column = "CPV.ESTADO");
bool isClosedCalendar(std::string_view state);
bool isUnclosedCalendar(std::string_view state);

/// An accounting line that no batch of novelties holds yet.
std::string freeLine(std::string_view column = "MCH.LOTE_SUMINISTRO");
bool isFreeLine(std::string_view batch);

/// An accounting line whose supplies are handled by convenio: "F" in its MNJ_CONVENIO.
std::string handledByConvenio(std::string_view column = "MCH.MNJ_CONVENIO");

}  // namespace convenios
