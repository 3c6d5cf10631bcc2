// Calls a convenio's policy or closing module.
#pragma once

#include "runtime/plugin.h"

namespace convenios {

/// False, after telling the user why, when the module cannot be loaded, lacks its entry or throws, or the calendar of
/// the period globals was closed meanwhile. The module runs in a transaction that holds that calendar and is undone
/// when the call fails.
bool callModule(const Plugin& module);

}  // namespace convenios
