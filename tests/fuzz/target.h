// What every fuzz target shares. A target defines `fuzz`; an exception that leaves it is a finding.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/text.h"

void fuzz(const std::string& input);

/// The input's "|"-separated fields: always `count` of them.
inline std::vector<std::string> fieldsOf(const std::string& input, std::size_t count) {
    std::vector<std::string> fields = convenios::split(input, '|');
    fields.resize(count);
    return fields;
}

inline void require(bool condition) {
    if (!condition) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({data, data + size});
    return 0;
}
