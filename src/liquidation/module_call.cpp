#include "liquidation/module_call.h"

#include "data/globals.h"
#include "shell/calendar_lock.h"
#include "shell/plugin_call.h"
#include "ui/messages.h"

namespace convenios {

bool callModule(const Plugin& module) {
    Plugin::Result result;
    // A whole calendar's set statements read what a bulk load may have just filled. One employee's rows are found
    // by their key whatever the statistics say, sooner than the server takes them again.
    if (isBlank(GLO.E_D)) sql::freshenStatistics();
    try {
        // The module writes inside the host's transaction, which holds the calendar: what it leaves on failure is
        // undone, and no other workstation writes the calendar meanwhile.
        CalendarLock lock(currentCalendar());
        if (!lock.refuseClosed("No se pudo ejecutar")) return false;
        result = callGuarded(module);
        if (!result.failed()) {
            // The novelties written since the last liquidation are liquidated now: the whole calendar's, or the
            // employee's (or third party's) in GLO.E_D.
            new_novelties::liquidated(currentCalendar(), GLO.E_D);
            lock.commit();
        }
    } catch (const DatabaseError& error) {
        // A calendar held too long by another workstation, or a commit refused: the transaction is undone.
        ui::message("El calendario " + currentCalendar().describe() + " no se liquidó.|" + error.what() +
                        "|No se escribió nada.",
            "No se pudo ejecutar", ui::MessageIcon::Stop);
        return false;
    }
    if (result.failed()) tellModuleFailure(module, result);
    return !result.failed();
}

void tellModuleFailure(const Plugin& module, const Plugin::Result& result) {
    ui::message("Politica " + module.path() + "|" + result.reason, "No se pudo ejecutar", ui::MessageIcon::Stop);
}

}  // namespace convenios
