/*
 * Builds SQL conditions on stored states and offers matching tests for values already read. The
 * conditions all rest on storedText(), so NULL, empty and blank-padded values compare alike, and
 * most named tests are flagIs() or isFlag() with a fixed value. Column names enter the text as
 * given, while compared values pass through FNSQLFMT(). A change to how a state is stored must be
 * made in both its condition and its test.
 */
#include "suite/states.h"

#include "runtime/text.h"
#include "suite/support.h"

namespace convenios {
namespace {

// The same "1" serves two unrelated columns, so the constants stay separate and can change
// independently.
constexpr std::string_view closed = "1";
constexpr std::string_view earningType = "1";
constexpr std::string_view thirdPartyKind = "T";
constexpr std::string_view creditType = "CR";
constexpr std::string_view billedDeductionType = "2";

std::string blank(std::string_view column) {
    return storedText(column) + " = " + FNSQLFMT("");
}

}  // namespace

std::string storedText(std::string_view column) {
    // "F  " becomes "F", and NULL becomes the empty text. Leading blanks remain.
    return "COALESCE(RTRIM(" + std::string(column) + "), " + FNSQLFMT("") + ")";
}

std::string openCalendar(std::string_view column) {
    return blank(column);
}

bool isOpenCalendar(std::string_view state) {
    return isBlank(state);
}

std::string unclosedCalendar(std::string_view column) {
    // A state of "2" passes here but not in openCalendar(). A NULL passes only because
    // storedText() makes it blank: in SQL, NULL <> '1' is not true and the row would be lost.
    return storedText(column) + " <> " + FNSQLFMT(closed);
}

bool isClosedCalendar(std::string_view state) {
    return clipView(state) == closed;
}

bool isUnclosedCalendar(std::string_view state) {
    return !isClosedCalendar(state);
}

std::string freeLine(std::string_view column) {
    return blank(column);
}

bool isFreeLine(std::string_view batch) {
    return isBlank(batch);
}

std::string handledByConvenio(std::string_view column) {
    return flagIs(column, "F");
}

// Only the column is trimmed; the value goes in as given, so it should carry no trailing blanks.
std::string flagIs(std::string_view column, std::string_view value) {
    return storedText(column) + " = " + FNSQLFMT(value);
}

std::string flagIsNot(std::string_view column, std::string_view value) {
    return storedText(column) + " <> " + FNSQLFMT(value);
}

// Both sides lose their trailing blanks, so "T " matches "T"; the case still has to agree.
bool isFlag(std::string_view stored, std::string_view value) {
    return clipView(stored) == clipView(value);
}

std::string earning(std::string_view column) {
    return flagIs(column, earningType);
}

bool isEarning(std::string_view type) {
    return isFlag(type, earningType);
}

std::string thirdParty(std::string_view column) {
    return flagIs(column, thirdPartyKind);
}

std::string notThirdParty(std::string_view column) {
    return flagIsNot(column, thirdPartyKind);
}

bool isThirdParty(std::string_view kind) {
    return isFlag(kind, thirdPartyKind);
}

std::string creditLine(std::string_view column) {
    return flagIs(column, creditType);
}

bool isCreditLine(std::string_view type) {
    return sameText(type, creditType);
}

bool isBilledDeduction(std::string_view type) {
    return isFlag(type, billedDeductionType);
}

std::string uninvoiced(std::string_view column) {
    return blank(column);
}

std::string invoiced(std::string_view column) {
    return flagIsNot(column, "");
}

// An empty invoice gives the same condition as uninvoiced(), so callers need a real number to find
// billed rows.
std::string carriesInvoice(std::string_view invoice, std::string_view column) {
    return flagIs(column, invoice);
}

// The expression is inserted unquoted, so that it can be a parameter such as "$2". A literal must
// be passed through FNSQLFMT() first.
std::string blankOr(std::string_view column, std::string_view expression) {
    return storedText(column) + " IN (" + FNSQLFMT("") + ", " + std::string(expression) + ")";
}

}  // namespace convenios
