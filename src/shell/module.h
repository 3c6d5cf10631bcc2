// The module's life: its objects exist from the loading of the library to its unloading.
#pragma once

#include "runtime/managers.h"

namespace convenios {

/// The managers in use: the host's, once ZQRB::INIT has been given them, or else the module's own.
extern ErrorClass* ModuleErrors;
extern INIClass* ModuleSettings;
extern TranslatorClass ModuleTranslator;
extern FuzzyClass ModuleFuzzyMatcher;
extern thread_local ErrorStatusClass ThreadErrorStatus;

namespace ZQRB {

/// Takes the host's managers, where they are not null, and starts the libraries that the module needs. Acts once.
void INIT(ErrorClass* errors, INIClass* settings);
/// Ends those libraries. Acts once, whether or not INIT ran.
void KILL();

}  // namespace ZQRB
}  // namespace convenios
