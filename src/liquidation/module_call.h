// Calls a convenio's policy or closing module.
#pragma once

#include "runtime/plugin.h"

namespace convenios {

/// False, after telling the user why, when the module cannot be loaded, lacks its entry or throws, or the calendar of
/// the period globals is closed. The module runs in a transaction that holds that calendar and is undone when the
/// call fails.
bool callModule(const Plugin& module);

/// OLIQUIDACNV, which tells whether the policy module ran for the period.
bool LiquidarPeriodo();

/// What the user is told of a module that failed.
void tellModuleFailure(const Plugin& module, const Plugin::Result& result);

}  // namespace convenios
