#include "shell/plugin_call.h"

#include "sql/session.h"

namespace convenios {

Plugin::Result callGuarded(const Plugin& module, std::string_view entry) {
    const int depth = sql::session().depth();
    Plugin::Result result = entry.empty() ? module.call() : module.call(entry);
    if (sql::session().depth() <= depth) return result;
    while (sql::session().depth() > depth) sql::session().rollback();
    return {Plugin::Result::Threw, "Terminó con una transacción abierta; se deshizo lo que escribió"};
}

}  // namespace convenios
