// A scenario: its commands, each with the transcript lines that are expected after it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace convenios::replay {

struct ExpectedLine {
    int number;
    std::string text;
};

struct Command {
    int number = 0;
    std::string verb;
    /// The line after the verb, as it stands.
    std::string rest;
    std::vector<ExpectedLine> expected;

    /// The rest of the line split at blanks. One in double quotes may hold blanks, and doubled quotes.
    std::vector<std::string> arguments() const;
};

std::vector<Command> readScript(const std::string& path);

/// A command cannot be done, or the transcript is not the expected one.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text, int line = 0) : std::runtime_error(text), line(line) {}

    /// 0 for the line of the running command.
    int line;
};

}  // namespace convenios::replay
