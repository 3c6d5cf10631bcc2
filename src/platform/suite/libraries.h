// The life of the suite's other libraries, which a module starts and ends with its own.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/managers.h"

namespace convenios {

struct SuiteLibrary {
    /// The host's managers, as INIT received them.
    ErrorClass* errors = nullptr;
    INIClass* settings = nullptr;
    /// The place of its last INIT and KILL among those of all libraries, from 1; 0 before any.
    int started = 0, ended = 0;

    void INIT(ErrorClass* hostErrors, INIClass* hostSettings);
    void KILL();
};

SuiteLibrary& suiteLibrary(std::string_view name);

}  // namespace convenios
