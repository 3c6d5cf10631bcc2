/*
 * Reads and writes files, replaces them in one step, and finds the program's folders. Failed
 * system calls become a `FileError` whose reason comes from `errno`, so it must be thrown before
 * another call changes that. `Replacement` creates a temporary file beside the target, lets the
 * caller fill it, and renames it over the target in `commit`. Without a commit its destructor
 * removes the temporary file.
 */
#include "runtime/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "runtime/text.h"

namespace convenios {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view writing = "escribir";

/// The folder of this library: <prefix>/lib/convenios.
fs::path libraryFolder() {
    // Asks the loader which file holds a function of this library, so the result does not depend
    // on the working folder.
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&resourceFolder), &library);
    return fs::weakly_canonical(library.dli_fname).parent_path();
}

std::string reasonOf(int error) {
    switch (error) {
        case ENOENT: return "no existe el archivo o su carpeta";
        case EACCES:
        case EPERM:
        case EROFS: return "no hay permiso";
        case ENOSPC: return "el disco está lleno";
        case EISDIR: return "es una carpeta";
        default: return std::generic_category().message(error);
    }
}

}  // namespace

FileError FileError::fromSystem(std::string_view action, const fs::path& path) {
    // Read before the message is built, as building it could change `errno`.
    const std::string reason = reasonOf(errno);
    return FileError("No se pudo " + std::string(action) + " el archivo " + path.string() + ": " + reason);
}

fs::path toPath(std::string_view name) {
    return replaceAll(clipView(name), "\\", "/");
}

bool fileExists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(toPath(name), ignored);
}

std::string readFile(const fs::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) throw FileError::fromSystem("leer", path);
    std::string bytes;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, size);
    // `fread` returns 0 at the end and on an error alike; only this tells them apart. A folder,
    // for one, may open and fail only here.
    if (std::ferror(file.get())) throw FileError::fromSystem("leer", path);
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    TextFile file(path);
    file.write(bytes);
    // Closed by hand because the destructor would drop an error from the last buffered bytes.
    file.close();
}

TextFile::TextFile(fs::path path, Mode mode)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), mode == Mode::Append ? "abe" : "wbe"), std::fclose) {
    if (!file_) throw FileError::fromSystem(writing, path_);
}

void TextFile::add(std::string_view line) {
    write(clipView(line));
    write("\n");
}

void TextFile::write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        throw FileError::fromSystem(writing, path_);
}

// Hands the buffer to the system, which may still hold it in memory.
void TextFile::flush() {
    if (std::fflush(file_.get()) != 0) throw FileError::fromSystem(writing, path_);
}

void TextFile::close() {
    // Released first, so that the file is not closed again even when `fclose` fails. A second
    // `close` does nothing, but nothing may be written after the first.
    if (file_ && std::fclose(file_.release()) != 0) throw FileError::fromSystem(writing, path_);
}

Replacement::Replacement(const fs::path& target, bool followLink) {
    static std::atomic<int> count;
    std::error_code missing;
    // Resolved so that the rename replaces the file behind the link and leaves the link in place.
    target_ = followLink && fs::is_symlink(target, missing) ? fs::weakly_canonical(target) : target;
    // A link that is not followed is taken for no file: the rename puts the new one in its place.
    const bool replacedLink = !followLink && fs::is_symlink(fs::symlink_status(target_, missing));
    const fs::file_status earlier =
        replacedLink ? fs::file_status(fs::file_type::not_found) : fs::status(target_, missing);
    if (fs::exists(earlier) && !fs::is_regular_file(earlier))
        throw FileError("No se pudo escribir el archivo " + target_.string() + ": no es un archivo corriente");
    // A rename needs rights to the folder only, so a write-protected file would be replaced
    // without this test.
    if (fs::exists(earlier) && access(target_.c_str(), W_OK) != 0) throw FileError::fromSystem(writing, target_);

    // In the target's own folder, since a rename cannot cross file systems. Process number and
    // counter keep names apart, as in "datos.txt.4321-7.tmp".
    const std::string name = target_.string() + "." + std::to_string(getpid()) + "-" + std::to_string(++count) + ".tmp";
    const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) throw FileError::fromSystem(writing, target_);
    ::close(file);
    // Set only once the file has been created, so a name that was already taken is not removed.
    path_ = name;
    if (fs::exists(earlier)) fs::permissions(path_, earlier.permissions(), missing);
}

Replacement::~Replacement() {
    if (!path_.empty()) unlink(path_.c_str());
}

// The caller must have flushed or closed its writer, as this syncs through a descriptor of its
// own. Syncing comes before the rename so that a crash does not leave the target's name on
// incomplete content.
void Replacement::commit() {
    const int file = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    const bool onDisk = file >= 0 && fsync(file) == 0;
    if (file >= 0) ::close(file);
    if (!onDisk || std::rename(path_.c_str(), target_.c_str()) != 0) throw FileError::fromSystem(writing, target_);
    // Nothing is left for the destructor to remove. After a failure the path stays, and the
    // destructor deletes the temporary file.
    path_.clear();
}

TemporaryFolder::TemporaryFolder() {
    const char* const parent = std::getenv("TMPDIR");
    std::string name = (fs::path(parent && *parent ? parent : "/tmp") / "convenios-XXXXXX").string();
    // `mkdtemp` replaces the X's in `name` itself, which is why the path is stored afterwards.
    if (!mkdtemp(name.data())) throw FileError::fromSystem("crear", name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path resourceFolder() {
    // From /usr/lib/convenios two steps up and down again: /usr/share/convenios.
    return libraryFolder().parent_path().parent_path() / "share/convenios";
}

fs::path samplePluginFolder() {
    return libraryFolder() / "plugins";
}

fs::path userDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "convenios";
    const char* const home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/convenios";
}

}  // namespace convenios
