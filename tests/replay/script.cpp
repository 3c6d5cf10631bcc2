/*
 * Reads a scenario line by line into commands, attaching each "> " line to the command before it;
 * a command's arguments are split only when asked for.
 */
#include "script.h"

#include "runtime/files.h"
#include "runtime/text.h"

namespace convenios::replay {

std::vector<std::string> Command::arguments() const {
    std::vector<std::string> all;
    for (std::size_t i = 0; (i = rest.find_first_not_of(' ', i)) != std::string::npos;) {
        std::string& argument = all.emplace_back();
        if (rest[i] != '"') {
            while (i < rest.size() && rest[i] != ' ') argument += rest[i++];
            continue;
        }
        for (++i;; ++i) {
            if (i == rest.size()) throw Failure("a quote is not closed");
            // In "a""b" the step after the second quote meets another one, so a single quote is
            // kept and the argument is a"b. At the end of the text the step reads the string's
            // terminating null, which ends the argument.
            if (rest[i] == '"' && rest[++i] != '"') break;
            argument += rest[i];
        }
    }
    return all;
}

std::vector<Command> readScript(const std::string& path) {
    std::vector<Command> commands;
    int number = 0;
    for (const std::string& text : split(replaceAll(readFile(path), "\r\n", "\n"), '\n')) {
        ++number;
        const std::string line = trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with("> ")) {
            if (commands.empty()) throw Failure("a transcript line stands before any command", number);
            commands.back().expected.push_back({number, line.substr(2)});
            continue;
        }
        // A verb alone has no blank; the minimum turns npos into the size, and the rest becomes
        // empty instead of substr() throwing.
        const std::size_t blank = std::min(line.find(' '), line.size());
        commands.push_back({number, line.substr(0, blank), trim(line.substr(blank)), {}});
    }
    return commands;
}

}  // namespace convenios::replay
