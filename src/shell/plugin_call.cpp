#include "shell/plugin_call.h"

#include "sql/session.h"

namespace convenios {

Plugin::Result callGuarded(const Plugin& module, std::string_view entry) {
    const int depth = sql::session().depth();
    Plugin::Result result = entry.empty() ? module.call() : module.call(entry);
    if (!sql::session().transactionsKept()) {
        // What it confirmed is written whatever it says of itself, and the program holds nothing any longer: the
        // work it began goes on in an empty transaction, which the call's failure undoes.
        while (sql::session().depth() > depth) sql::session().rollback();
        sql::session().beginAgain();
        return {Plugin::Result::Threw,
            "Terminó por sí mismo la transacción del programa: lo que confirmó quedó escrito y lo demás se deshizo"};
    }
    if (sql::session().depth() <= depth) return result;
    while (sql::session().depth() > depth) sql::session().rollback();
    return {Plugin::Result::Threw, "Terminó con una transacción abierta; se deshizo lo que escribió"};
}

}  // namespace convenios
