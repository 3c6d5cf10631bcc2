// How an SQLite connection waits for another workstation's lock.
#pragma once

#include <chrono>

#include "sql/patience.h"

namespace convenios::sql {

/// Waits as the server does, up to the time allowed, and tells each second waited. The time is 30 seconds unless
/// CONVENIOS_LOCK_TIMEOUT gives other milliseconds, as the server's lock_timeout would.
struct Patience {
    std::chrono::milliseconds allowed = usual();
    std::chrono::steady_clock::time_point began;
    int told = 0;

    static std::chrono::milliseconds usual();
    /// SQLite's busy handler: whether to try again.
    static int wait(void* self, int tries) { return static_cast<Patience*>(self)->waitOnce(tries); }
    int waitOnce(int tries);
    /// Called once the statement is through, whatever its outcome.
    void over();
};

}  // namespace convenios::sql
