// Calls a convenio's policy or closing module.
#pragma once

#include "runtime/plugin.h"

namespace convenios {

/// False, after telling the user why, when the module cannot be loaded, lacks its entry or throws.
bool callModule(const Plugin& module);

}  // namespace convenios
