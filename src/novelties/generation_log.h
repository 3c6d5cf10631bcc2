// The error and trace lines of one convenio's generation.
#pragma once

#include "data/run_log_file.h"
#include "runtime/number.h"
#include "runtime/text.h"

namespace convenios {

class GenerationLog {
public:
    explicit GenerationLog(bool traces) : traces_(traces) {}

    void RegistrarError(const CString<256>& line) {
        failed_ = true;
        RRU.add(line);
    }
    bool failed() const { return failed_; }

    /// The line's texts and amounts are joined only when it is written.
    template <class... Pieces>
    void trace(const Pieces&... pieces) const {
        if (traces_) RRU.add((textOf(pieces) + ...));
    }

private:
    static std::string textOf(std::string_view text) { return std::string(text); }
    static std::string textOf(double amount) { return plainNumber(amount); }

    bool traces_, failed_ = false;
};

}  // namespace convenios
