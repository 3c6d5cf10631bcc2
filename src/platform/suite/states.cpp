#include "suite/states.h"

#include "runtime/text.h"
#include "suite/support.h"

namespace convenios {
namespace {

constexpr std::string_view closed = "1";

std::string blank(std::string_view column) {
    return storedText(column) + " = " + FNSQLFMT("");
}

}  // namespace

std::string storedText(std::string_view column) {
    return "COALESCE(RTRIM(" + std::string(column) + "), " + FNSQLFMT("") + ")";
}

std::string openCalendar(std::string_view column) {
    return blank(column);
}

bool isOpenCalendar(std::string_view state) {
    return isBlank(state);
}

std::string unclosedCalendar(std::string_view column) {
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
    return storedText(column) + " = " + FNSQLFMT("F");
}

}  // namespace convenios
