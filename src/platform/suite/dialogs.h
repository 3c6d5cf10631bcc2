// The framework's small dialogs.
#pragma once

#include <string_view>

#include "runtime/date.h"

namespace convenios {

/// Shows a procedure's page from the help folder; `workName` is its name with "_" for ":".
void O_TRAERTF(
    std::string_view workName, std::string_view application, std::string_view module, std::string_view procedure);

/// The date picker. Cancelling it gives the same date back.
Date O_CALENDAR(Date date);

}  // namespace convenios
