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

/// Any other flag or state that holds the value, or does not.
std::string flagIs(std::string_view column, std::string_view value);
std::string flagIsNot(std::string_view column, std::string_view value);
bool isFlag(std::string_view stored, std::string_view value);

/// A concept of type "1" is an earning; one of any other type, a deduction.
std::string earning(std::string_view column = "CPT.TIPO");
bool isEarning(std::string_view type);

/// A novelty or a row of movement of a third party rather than an employee: "T" in TP_TERCERO.
std::string thirdParty(std::string_view column);
std::string notThirdParty(std::string_view column);
bool isThirdParty(std::string_view kind);

/// An accounting line that credits: "CR" in its TIPO. The decomposition reads it upper-cased, and so takes "cr" too.
std::string creditLine(std::string_view column = "MCH.TIPO");
bool isCreditLine(std::string_view type);

/// The billing summaries negate a concept of type "2" alone, where the per-employee movement subtracts every type
/// but "1": the two readers differ on purpose.
bool isBilledDeduction(std::string_view type);

/// A row of movement that no invoice carries yet, one that some invoice does, and one that carries that invoice.
std::string uninvoiced(std::string_view column = "MLC.REFERENCIA2");
std::string invoiced(std::string_view column = "MLC.REFERENCIA2");
std::string carriesInvoice(std::string_view invoice, std::string_view column = "MLC.REFERENCIA2");

/// A column where a blank stands for every value, such as KHD_OCULTO's: it is blank or it is `expression`.
std::string blankOr(std::string_view column, std::string_view expression);

}  // namespace convenios
