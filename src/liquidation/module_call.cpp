#include "liquidation/module_call.h"

#include "ui/messages.h"

namespace convenios {

bool callModule(const Plugin& module) {
    const Plugin::Result result = module.call();
    if (result.failed())
        ui::message("Politica " + module.path() + "|" + result.reason, "No se pudo ejecutar", ui::MessageIcon::Stop);
    return !result.failed();
}

}  // namespace convenios
