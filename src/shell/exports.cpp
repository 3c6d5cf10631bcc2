#include "shell/exports.h"

#include "shell/module.h"
#include "suite/rights.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

std::map<std::string, const Export*>& table() {
    static std::map<std::string, const Export*> procedures;
    return procedures;
}

}  // namespace

Export::Export(std::string_view name, Kind kind, void (*procedure)()) : name(name), kind(kind), procedure(procedure) {
    table()[upper(name)] = this;
}

const std::map<std::string, const Export*>& exportedProcedures() {
    return table();
}

const Export* findExport(std::string_view name) {
    const auto found = table().find(upper(name));
    return found == table().end() ? nullptr : found->second;
}

void startProcedure(const Export& exported, std::string_view user, const std::function<bool()>& prepare) {
    try {
        signIn(user);
        if (!prepare || prepare()) exported.procedure();
    } catch (const std::exception& error) {
        ModuleErrors->report(error.what());
    }
    // What no window of the procedure was left to show would be news of nothing in the next one.
    ui::WindowManager::tell({});
}

}  // namespace convenios
