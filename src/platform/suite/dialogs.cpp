/*
 * Builds a window, runs its events and returns when it closes, once for a help page and once for
 * picking a date.
 */
#include "suite/dialogs.h"

#include "runtime/files.h"
#include "ui/layout.h"
#include "ui/window_manager.h"

namespace convenios {

using namespace ui;

void O_TRAERTF(std::string_view workName, std::string_view, std::string_view, std::string_view procedure) {
    const std::string page = readFile(resourceFolder() / "help" / (std::string(workName) + ".md"));
    WindowManager(Window("Ayuda de " + std::string(procedure), Document(page).named("?TEXTO"), Buttons(CloseButton())))
        .takeEvents();
}

Date O_CALENDAR(Date date) {
    Date chosen = date.empty() ? today() : date;
    WindowManager window(
        Window("Calendario", Calendar(chosen).named("?FECHA"), Buttons(DefaultButton("?OK"), CancelButton())));
    window.on("?OK", [&] { window.close(Response::Completed); });
    // An empty date opens the calendar on today, but cancelling gives back the empty date, not
    // today.
    return window.takeEvents() == Response::Completed ? chosen : date;
}

}  // namespace convenios
