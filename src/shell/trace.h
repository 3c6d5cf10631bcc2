// The lines that a traced run writes to the run log. With the trace off, none of them is even put together.
#pragma once

#include "data/run_log_file.h"
#include "runtime/variable.h"

namespace convenios {

class Trace {
public:
    explicit Trace(bool on) : on_(on) {}
    /// By a system variable, whose number is kept in one byte.
    static Trace switchedBy(std::string_view setting) {
        return Trace(static_cast<Byte>(toUnits(toNumber(setting), 0)) != 0);
    }

    bool on() const { return on_; }

    /// Texts as their fields hold them, a STRING with its padding, and numbers plain.
    template <class... Pieces>
    static std::string text(const Pieces&... pieces) {
        std::string line;
        (line.append(textOf(pieces)), ...);
        return line;
    }

    template <class... Pieces>
    void operator()(const Pieces&... pieces) const {
        if (on_) RRU.add(text(pieces...));
    }

    /// Sets the trace text, if pieces are given, and writes it.
    template <class... Pieces>
    void GrabarTraza(const Pieces&... pieces) {
        if (on_ && sizeof...(pieces) > 0) text_ = text(pieces...);
        (*this)(text_);
    }

private:
    static std::string_view textOf(std::string_view piece) { return piece; }
    static std::string textOf(double number) { return plainNumber(number); }
    template <std::size_t Width>
    static std::string textOf(const String<Width>& piece) {
        return piece.padded();
    }

    bool on_;
    std::string text_;
};

}  // namespace convenios
