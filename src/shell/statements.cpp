/*
 * Puts the billing period of the globals into an SQL condition, and runs queries so that a
 * rejected one is reported before its rows go back to the caller. Two of the queries share one
 * helper and differ just in the function that shows the text; the third words its own report.
 */
#include "shell/statements.h"

#include "data/globals.h"
#include "suite/support.h"
#include "ui/messages.h"

namespace convenios {
namespace {

Rows query(FileManager& table, const std::string& statement, void (*tell)(std::string_view)) {
    Rows rows = table.query(statement);
    if (rows.failed()) {
        ui::setClipboard(statement);
        tell(rows.status().describe() + " " + clip(statement));
    }
    return rows;
}

}  // namespace

std::string periodCondition(std::string_view prefix) {
    const auto term = [&](std::string_view column, std::string_view value) {
        // With the prefix "MLC." and C01 in GLO.CONVENIO, the first term reads MLC.CONVENIO =
        // 'C01'.
        return std::string(prefix).append(column) + " = " + FNSQLFMT(value);
    };
    return join({term("CONVENIO", GLO.CONVENIO), term("ANO", GLO.ANO), term("MES", GLO.MES), term("PERIODO", GLO.PRD)},
        " AND ");
}

Rows queryOrStop(FileManager& table, const std::string& statement) {
    return query(table, statement, ui::stop);
}

Rows queryOrStopNaming(FileManager& table, const std::string& statement) {
    Rows rows = table.query(statement);
    if (rows.failed())
        ui::stop(
            join({rows.status().errorText(), std::string(table.definition().name), rows.status().driverMessage}, " "));
    return rows;
}

Rows queryOrTell(FileManager& table, const std::string& statement) {
    return query(table, statement, [](std::string_view text) { ui::message(text); });
}

}  // namespace convenios
