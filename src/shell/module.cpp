#include "shell/module.h"

#include <utility>

#include "data/globals.h"
#include "data/module_queues.h"
#include "data/run_log_file.h"
#include "data/table_managers.h"
#include "sql/session.h"
#include "suite/libraries.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {

ErrorClass* ModuleErrors = nullptr;
INIClass* ModuleSettings = nullptr;
TranslatorClass ModuleTranslator;
FuzzyClass ModuleFuzzyMatcher;
thread_local ErrorStatusClass ThreadErrorStatus;

namespace {

constexpr std::string_view libraries[] = {
    "ZQHIN", "ZQHT", "ZQTARIS", "ZQKE7", "ZD40", "ZQ1RB", "KHD40", "ZQUF", "OVTU0"};

/// Constructed when the library is loaded and destroyed when it is unloaded. Views and text files need no hook at the
/// end of a thread: each belongs to the procedure that opened it.
struct Module {
    Module() {
        static_cast<ModuleGlobals&>(GLO) = {};
        freeQueues();
        errors.Init([]() -> ErrorStatusClass& { return ThreadErrorStatus; });
        settings.Init("ZQRB.INI");
        ModuleErrors = &errors;
        ModuleSettings = &settings;
        ModuleFuzzyMatcher.options = {{1, 1}, {2, 0}};
        sql::setWaitNotice(tellWait);
        sql::setServerWordsSink([](const std::string& words) { RRU.add("  El servidor dijo: " + words); });
    }

    /// The window that waits says so in its status line, with the seconds that it has waited, and shows again what
    /// it said before once the data is free or the wait is given up.
    static void tellWait(int seconds) {
        thread_local std::string before;
        thread_local bool waiting = false;
        ui::WindowManager* const window = ui::WindowManager::current();
        if (!window) return;
        if (seconds == 0) {
            if (std::exchange(waiting, false)) window->setStatus(std::exchange(before, {}));
            return;
        }
        if (!std::exchange(waiting, true)) before = window->status();
        window->setStatus("Esperando a otra estación de trabajo, que tiene ocupados estos datos (" +
                          std::to_string(seconds) + " s)...");
    }

    ~Module() {
        settings.Kill();
        ModuleSettings = nullptr;
        ModuleErrors = nullptr;
        freeQueues();
    }

    static void freeQueues() {
        freeStructureQueues();
        LiberarColas();
        QEMPV.free();
    }

    ErrorClass errors{
        [](const std::string& caption, const std::string& text) { ui::message(text, caption, ui::MessageIcon::Stop); }};
    INIClass settings;
    bool initialised = false, killed = false;
} loaded;

}  // namespace

void ZQRB::INIT(ErrorClass* errors, INIClass* settings) {
    if (std::exchange(loaded.initialised, true)) return;
    if (errors) ModuleErrors = errors;
    if (settings) ModuleSettings = settings;
    for (auto& [code, manager] : relationManagers()) manager.errors = ModuleErrors;
    for (const std::string_view library : libraries) suiteLibrary(library).INIT(errors, settings);
}

void ZQRB::KILL() {
    if (std::exchange(loaded.killed, true)) return;
    for (const std::string_view library : libraries) suiteLibrary(library).KILL();
}

}  // namespace convenios
