/*
 * Keeps the run log, whose folder and file are made at first use.
 */
#include "data/run_log_file.h"

#include <algorithm>

#include "runtime/text.h"

namespace convenios {

RunLogFile RRU;

void RunLogFile::add(std::string_view line) {
    String<1500> record = line;
    // A break inside the message would split it into several lines.
    std::ranges::replace_if(
        record, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    file().add(record);
}

void RunLogFile::empty() {
    // Closes the old file before the same name is opened again.
    file_.reset();
    file_.emplace(name());
}

std::uintmax_t RunLogFile::size() {
    file().flush();
    std::error_code missing;
    // The error_code form reports failure without throwing.
    const std::uintmax_t bytes = std::filesystem::file_size(name(), missing);
    return missing ? 0 : bytes;
}

std::string RunLogFile::name() {
    if (!folder_) folder_.emplace();
    return folder_->path() / "RRU.txt";
}

TextFile& RunLogFile::file() {
    if (!file_) empty();
    return *file_;
}

}  // namespace convenios
