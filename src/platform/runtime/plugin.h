// Calls the parameterless entry of a plug-in library, found by name in a folder.
#pragma once

#include <string>
#include <string_view>

namespace convenios {

class Plugin {
public:
    struct Result {
        enum Code { Called = 0, NotLoaded = -1, NoEntry = -2, Threw = -3 };
        Code code = Called;
        /// For the user.
        std::string reason;

        bool failed() const { return code != Called; }
    };

    /// The folder is joined to the name as it stands, so it must end with its separator.
    Plugin(std::string_view folder, std::string_view name);

    /// The folder, then the upper-cased name and ".DLL".
    const std::string& path() const { return path_; }
    /// False too for a name that holds a path separator.
    bool exists() const;

    /// Calls the entry that bears the library's name.
    Result call() const { return call(name_ + "@F"); }
    /// Calls the entry "NAME@F", which the library exports as `extern "C" void NAME()`.
    Result call(std::string_view entry) const;

private:
    std::string name_, path_;
};

}  // namespace convenios
