// The error and trace lines of one convenio's generation.
#pragma once

#include "shell/trace.h"

namespace convenios {

class GenerationLog {
public:
    explicit GenerationLog(bool traces) : trace(traces) {}

    void RegistrarError(const CString<256>& line) {
        failed_ = true;
        RRU.add(line);
    }
    bool failed() const { return failed_; }

    const Trace trace;

private:
    bool failed_ = false;
};

}  // namespace convenios
