#include "runtime/plugin.h"

#include <dlfcn.h>
#include <link.h>

#include "runtime/files.h"
#include "runtime/text.h"

namespace convenios {
namespace {

/// dlsym also searches the libraries that a plug-in links, whose symbols are no entries of it.
void* ownSymbol(void* library, const std::string& name) {
    void* const symbol = dlsym(library, name.c_str());
    link_map *loaded = nullptr, *owner = nullptr;
    Dl_info info{};
    const bool own = symbol && dlinfo(library, RTLD_DI_LINKMAP, &loaded) == 0 &&
                     dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) != 0 && owner == loaded;
    return own ? symbol : nullptr;
}

}  // namespace

Plugin::Plugin(std::string_view folder, std::string_view name)
    : name_(upper(clipView(name))), path_(toPath(folder).string() + name_ + ".DLL") {}

bool Plugin::exists() const {
    return name_.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos && fileExists(path_);
}

Plugin::Result Plugin::call(std::string_view entry) const {
    if (!exists()) return {Result::NotLoaded, "No existe el archivo"};
    // The library stays loaded: what it leaves behind, such as thread-local objects, may still need its code.
    const std::string file = std::filesystem::absolute(path_);
    void* const library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // The callers show the path themselves.
    if (!library) return {Result::NotLoaded, "No se pudo cargar: " + replaceAll(dlerror(), file + ": ", "")};

    std::string symbol = upper(entry);
    if (symbol.ends_with("@F")) symbol.resize(symbol.size() - 2);
    void* const address = ownSymbol(library, symbol);
    if (!address) return {Result::NoEntry, "No tiene la entrada " + upper(entry)};
    try {
        reinterpret_cast<void (*)()>(address)();
        return {};
    } catch (const std::exception& error) {
        return {Result::Threw, std::string("Terminó con un error: ") + error.what()};
    } catch (...) {
        return {Result::Threw, "Terminó con un error desconocido"};
    }
}

}  // namespace convenios
