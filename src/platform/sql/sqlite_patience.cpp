/*
 * Makes a statement that meets a lock try again after short sleeps until the allowed time is
 * spent, telling each new whole second waited and clearing that notice afterwards.
 */
#include "sql/sqlite_patience.h"

#include <cstdlib>
#include <thread>
#include <utility>

#include "runtime/number.h"
#include "sql/session.h"

namespace convenios::sql {
namespace {

/// How often a statement that waits tries again.
constexpr std::chrono::milliseconds pollStep{10};

}  // namespace

std::chrono::milliseconds Patience::usual() {
    const char* const set = std::getenv("CONVENIOS_LOCK_TIMEOUT");
    return set && *set ? std::chrono::milliseconds(static_cast<long>(toNumber(set))) : lockPatience;
}

int Patience::waitOnce(int tries) {
    // SQLite counts the tries from 0 for each wait, so the clock starts again here.
    if (tries == 0) began = std::chrono::steady_clock::now();
    const auto waited = std::chrono::steady_clock::now() - began;
    if (waited >= allowed) return 0;
    std::this_thread::sleep_for(pollStep);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(waited + pollStep).count();
    // After 995 ms, the 10 ms step gives 1005 ms: second 1 is told, once.
    if (seconds > told) noteWait(told = static_cast<int>(seconds));
    return 1;
}

void Patience::over() {
    if (std::exchange(told, 0) > 0) noteWait(0);
}

}  // namespace convenios::sql
