// RRU, the run log: the text file in which long processes and plug-in modules tell what went wrong.
#pragma once

#include <optional>

#include "runtime/files.h"

namespace convenios {

/// One file for the process, in a private temporary folder. Throws FileError when it cannot be written.
class RunLogFile {
public:
    /// Appends one line of at most 1500 characters.
    void add(std::string_view line);
    void empty();
    /// In bytes, with everything that has been added.
    std::uintmax_t size();
    std::string name();

private:
    TextFile& file();

    std::optional<TemporaryFolder> folder_;
    std::optional<TextFile> file_;
};

extern RunLogFile RRU;

}  // namespace convenios
