// Calls a plug-in module so that a module's mistakes stay its own.
#pragma once

#include "runtime/plugin.h"

namespace convenios {

/// Calls the module's entry, by default the one that bears its name. A transaction that the module leaves open is
/// undone, with all it wrote, and the call counts as failed. So does a call that ends the caller's transaction
/// itself, whose confirmed work stays: the caller's transaction is then begun again, empty.
Plugin::Result callGuarded(const Plugin& module, std::string_view entry = {});

}  // namespace convenios
