// For a program of the tests that opens Qt's widgets: included once, by the file that holds its main.
#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The font library holds its memory by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

/// Now and not at exit, where one of Qt's painting threads, in ending, sometimes leaves its own data behind.
static int afterLeakCheck(int status) {
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    return status;
}
