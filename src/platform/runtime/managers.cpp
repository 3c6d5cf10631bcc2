/*
 * Carries out error reports, stored preferences and text translation. Preferences live in memory
 * between `Init`, which reads the file, and `Kill`, which writes it.
 */
#include "runtime/managers.h"

#include <fstream>

#include "runtime/files.h"

namespace convenios {

void ErrorClass::report(const std::string& text) const {
    // Without `Init` there is no status to fill, and the error is only presented.
    if (status_) status_().lastError = text;
    presenter_(procedure_.empty() ? "Error" : "Error en " + procedure_, text);
}

void INIClass::Init(std::string_view fileName) {
    fileName_ = fileName;
    std::ifstream file(userDataFolder() / fileName_);
    // The name ends at the first "=", so a value may hold more of them: "a=b=c" gives "b=c" for
    // "a".
    for (std::string name, value; std::getline(file, name, '=') && std::getline(file, value);) values_[name] = value;
}

void INIClass::Kill() {
    if (!changed_) return;
    std::error_code ignored;
    std::filesystem::create_directories(userDataFolder(), ignored);
    std::ofstream file(userDataFolder() / fileName_);
    // The file is rewritten whole, with the unchanged values too.
    for (const auto& [name, value] : values_) file << name << '=' << value << '\n';
    changed_ = false;
}

std::string INIClass::fetch(const std::string& name, std::string_view otherwise) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string(otherwise) : found->second;
}

void INIClass::update(const std::string& name, std::string_view value) {
    values_[name] = value;
    changed_ = true;
}

// Without a translation it returns a reference to `text` itself, so the result must not outlive
// the argument.
const std::string& TranslatorClass::translate(const std::string& text) const {
    const auto found = translations_.find(text);
    return found == translations_.end() ? text : found->second;
}

}  // namespace convenios
