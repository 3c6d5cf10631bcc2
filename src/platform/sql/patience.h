// How long a statement waits for data that another workstation holds, and what the user reads when it gives up.
#pragma once

#include <chrono>

namespace convenios::sql {

/// Both engines wait this long unless the server says otherwise, in steps of a second that the window counts.
constexpr std::chrono::milliseconds lockPatience{30000};
constexpr std::chrono::milliseconds waitStep{1000};

constexpr char heldByAnother[] = "Otro usuario tiene ocupados estos datos; inténtelo de nuevo en un momento.";

}  // namespace convenios::sql
