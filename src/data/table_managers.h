// The managers of all the suite's tables, including the many of which this module reads no field.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "runtime/managers.h"

namespace convenios {

/// A table needs no more than the thread's connection to be read, so opening one only counts its users.
struct RelationManager {
    int opened = 0;
    /// Who tells the user of a write that the table refuses; null until a library sets it.
    ErrorClass* errors = nullptr;
};

/// The calling thread's managers, by table code.
std::map<std::string_view, RelationManager>& relationManagers();

/// Holds tables open for the length of a procedure.
class OpenTables {
public:
    /// The codes, separated by blanks.
    explicit OpenTables(std::string_view codes);
    ~OpenTables();
    OpenTables(const OpenTables&) = delete;
    OpenTables& operator=(const OpenTables&) = delete;

private:
    std::vector<RelationManager*> managers_;
};

}  // namespace convenios
