/*
 * Defines the two global records and, while the process starts, publishes their layouts by name,
 * each with a function that gives the address.
 */
#include "data/globals.h"

namespace convenios {

Globals GLO;
FrameworkGlobals KHD;

namespace {

// Must follow GLO and KHD: globals of one source file are initialised in order.
[[maybe_unused]] const bool published = [] {
    GLO.DRIVERPEGAR = "||";
    publishRecord("GLO", layoutOf<SuiteGlobals>(), []() -> void* { return static_cast<SuiteGlobals*>(&GLO); });
    // The cast moves the pointer to this base's own place within GLO.
    publishRecord("GLO", layoutOf<ModuleGlobals>(), []() -> void* { return static_cast<ModuleGlobals*>(&GLO); });
    publishRecord("KHD", layoutOf<FrameworkGlobals>(), []() -> void* { return &KHD; });
    publishRecord("QCL", layoutOf<QclRow>(), []() -> void* { return &GLO.QCL.buffer(); });
    publishRecord("QCNV", layoutOf<QcnvRow>(), []() -> void* { return &GLO.QCNV.buffer(); });
    publishRecord("TABC", layoutOf<TabcRow>(), []() -> void* { return &GLO.TAB_C.buffer(); });
    return true;
}();

}  // namespace
}  // namespace convenios
