/*
 * Keeps one record per library name, made at the first request and kept for the run, and numbers
 * starts and ends with counters that all share.
 */
#include "suite/libraries.h"

#include <map>

namespace convenios {
namespace {

int starts = 0, ends = 0;

}  // namespace

void SuiteLibrary::INIT(ErrorClass* hostErrors, INIClass* hostSettings) {
    errors = hostErrors;
    settings = hostSettings;
    started = ++starts;
}

void SuiteLibrary::KILL() {
    ended = ++ends;
}

SuiteLibrary& suiteLibrary(std::string_view name) {
    static std::map<std::string, SuiteLibrary, std::less<>> libraries;
    return libraries[std::string(name)];
}

}  // namespace convenios
