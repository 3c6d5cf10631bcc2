// Files on disk: text files, safe replacement, and private temporary folders.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace convenios {

/// A file could not be read or written. The text names it and is meant for the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// With the reason that `errno` holds.
    static FileError fromSystem(std::string_view action, const std::filesystem::path& path);
};

/// A path as the user or a table gives it: trailing blanks go and "\" counts as "/".
std::filesystem::path toPath(std::string_view name);
bool fileExists(std::string_view name);
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// A file being written. Only `close` tells whether everything reached the disk.
class TextFile {
public:
    enum class Mode { Replace, Append };

    explicit TextFile(std::filesystem::path path, Mode mode = Mode::Replace);

    /// Adds a line, without its trailing blanks and ended by LF.
    void add(std::string_view line);
    void write(std::string_view bytes);
    void flush();
    void close();

private:
    std::filesystem::path path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

/// The next content of a file, written beside it. The file itself is untouched until `commit`. A link at the target is
/// followed, as the user chose it; a file of the program's own replaces the link instead.
class Replacement {
public:
    explicit Replacement(const std::filesystem::path& target, bool followLink = true);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    /// An empty file to write to.
    const std::filesystem::path& path() const { return path_; }
    void commit();

private:
    std::filesystem::path target_, path_;
};

/// A folder that only this user can enter, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Where help pages and other shipped files lie, beside the installed or built program.
std::filesystem::path resourceFolder();
/// Where the sample plug-in modules lie.
std::filesystem::path samplePluginFolder();
/// This user's own folder for the program's data; it may not exist yet.
std::filesystem::path userDataFolder();

}  // namespace convenios
