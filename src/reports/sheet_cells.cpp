/*
 * Decides the text of one spreadsheet cell for the current row. The constructor reads a column
 * line once, keeping its kind in capitals and the functions that its rule names. After that,
 * nameAt gives the cell's address and fill picks the source of the text: a total, a table field, a
 * constant or those functions.
 */
#include "reports/sheet_cells.h"

#include <cctype>

#include "data/globals.h"
#include "reports/arguments.h"
#include "runtime/files.h"
#include "suite/support.h"
#include "ui/messages.h"

namespace convenios {
namespace {

/// buscardsc(field, key, table, second table). With a second table, what was found is the key of a row in it, and
/// the second argument names that row's field.
std::string buscardsc(std::string_view rule) {
    const Arguments arguments = LeerArgumentos(rule);
    if (arguments.count < 2) {
        ui::message("La función en  debe tener al menos dos parámetros");
        return {};
    }
    const auto argument = [&](int index) { return upper(trim(left(arguments.ARGUMENTO[index], 40))); };
    const String<12> table = argument(2), secondTable = argument(3);
    std::string found = O_RELACIONBSC(table.empty() ? "EMP" : table.c_str(), argument(0), argument(1));
    // A text that says nothing was found is passed on as it is, since it is no key for the second
    // table.
    if (secondTable.empty() || mentions(found, notFoundInDatabase)) return found;
    return O_RELACIONBSC(secondTable, argument(1), upper(left(found, 40)));
}

std::string MesAnoEmision(std::string_view) {
    // The empty entry at index 0 lets the month number index the list directly: a date in March
    // 2026 gives "Marzo de 2026".
    constexpr const char* months[] = {"", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
        "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return trim(months[GLO.F_INICIAL.month()] + (" de " + padLeft(std::to_string(GLO.F_INICIAL.year()), 4, '0')));
}

std::string Proximafecha(std::string_view rule) {
    const double day = GLO.F_INICIAL.number + toNumber(LeerArgumentos(rule).ARGUMENTO[0]);
    // The sum is clamped while still a double, because casting one beyond the range of Long is
    // undefined. An argument of 30 with F_INICIAL at 1 March 2026 gives 31 March 2026.
    return FECHASTR({static_cast<Long>(std::clamp<double>(day, 0, Date::of(9999, 12, 31).number))});
}

constexpr std::pair<std::string_view, std::string (*)(std::string_view)> functions[] = {
    {"buscardsc", buscardsc},
    {"fechasys", [](std::string_view) { return FECHASTR(today()); }},
    {"fechaeMISION", [](std::string_view) { return FECHASTR(GLO.F_INICIAL); }},
    {"MesAnoEMISION", MesAnoEmision},
    {"fechaCorte", [](std::string_view) { return FECHASTR(GLO.F_ID); }},
    {"Proximafecha", Proximafecha},
    {"fechaInicial", [](std::string_view) { return FECHASTR(GLO.F_ID); }},
    {"FechaFinal", [](std::string_view) { return FECHASTR(GLO.F_FD); }},
};

}  // namespace

// `kind_` reads the member, as the parameter has been moved from by then; `definition_` must
// therefore stay declared before `kind_`.
SheetCell::SheetCell(CrgRecord definition)
    : definition_(std::move(definition)), kind_(upper(clipView(definition_.FORMATO))) {
    for (const auto& [name, function] : functions)
        if (mentions(definition_.REGLA, name)) functions_.push_back(function);
}

std::string SheetCell::nameAt(Real row) const {
    const std::string letters = clip(definition_.CELDA);
    // "A1" and the row's six digits would name a real cell, a million rows down.
    if (std::ranges::any_of(letters, [](unsigned char c) { return std::isdigit(c); }))
        throw FileError("La celda \"" + letters + "\" del renglón " + definition_.RENGLON +
                        " debe llevar solo las letras de la columna");
    return letters + padLeft(plainNumber(rounded(row)), 6, '0');
}

void SheetCell::fill(const std::string& total, const std::function<void(const std::string&, bool)>& write) const {
    if (kind_ == "AGRUPACION") {
        write(total, false);
    } else if (kind_ == "CAMPO") {
        const std::string table = upper(definition_.ARCHIVO), field = upper(definition_.CAMPO);
        const std::string value = O_RELACIONBSC(table, field);
        // The receiver turns a flagged value into a Date through its number, so a date field whose
        // value does not parse goes out as plain text.
        write(value, givesDate(table, field) && parseNumber(value).has_value());
    } else if (kind_ == "DEFAULT") {
        write(trim(definition_.CONSTANTE), false);
    } else if (kind_ == "FUNCION") {
        // All the functions write for the same cell, in the order of the table above and not of
        // the rule.
        for (const auto function : functions_) write(function(definition_.REGLA), false);
    }
}

}  // namespace convenios
