/*
 * Turns the rows chosen in GLO.QCL into SQL ranges and order columns. chooseClassification lets
 * the user fill the queue, and classificationTerms then reads it in its current order, so the
 * sorting must be done by then. The remaining functions recognise structure indexes and prime the
 * table that holds their codes.
 */
#include "shell/classification.h"

#include "data/globals.h"
#include "data/tables.h"
#include "shell/exports.h"
#include "suite/support.h"
#include "ui/window_manager.h"

namespace convenios {

bool chooseClassification() {
    Wqrb::WinCla();
    const bool completed = GlobalResponse == Response::Completed;
    if (!completed) GLO.QCL.free();
    return completed;
}

std::string ClassificationTerms::moreConditions(std::string_view separator) const {
    // The leading separator lets the result follow an existing condition: ranges a and b give "
    // AND a AND b".
    return ranges.empty() ? "" : std::string(separator) + join(ranges, separator);
}

std::string ClassificationTerms::moreOrder() const {
    return columns.empty() ? "" : "," + order();
}

ClassificationTerms classificationTerms(const ClassificationNotation& notation) {
    const auto bound = [&](const std::string& value) {
        return FNSQLFMT(notation.upperCaseBounds ? upper(value) : value);
    };
    ClassificationTerms terms;
    for (const QclRow& row : GLO.QCL) {
        if (!row.chosen()) continue;
        const std::string columns = notation.column ? notation.column(clip(row.CAMPO)) : clip(row.CAMPO);
        // For a comparison the comma between two columns gives way to the joining operator: with
        // "||", "A,B" becomes "A||B". The order terms below keep the comma.
        const std::string value =
            OCHGCAMPO(columns, ",", notation.concatenation.empty() ? ODRIVERPEGAR() : notation.concatenation);
        terms.ranges.push_back(value + " >= " + bound(row.DESDE) + " AND " + value + " <= " + bound(row.HASTA));
        terms.columns.push_back(columns);
    }
    return terms;
}

bool isStructureClassification(std::string_view name) {
    constexpr std::string_view names[] = {"AREA", "DEPTO", "CCOSTO", "UBICACION", "GRUPO", "SUBGRUPO", "NIVEL",
        "CLASEEMPLEADO", "DIVISION", "SUBDIVISION", "PROYECTO", "SUCURSAL", "SECCION"};
    return std::ranges::count(names, upper(clipView(name))) > 0;
}

FileManager& primeStructureCode(bool perCompany, std::string_view index, std::string_view code) {
    if (!perCompany) {
        // Assigning a whole record also resets the fields not named here, so nothing of an earlier
        // row stays in the key.
        DTS.record() = {.INDICE = index, .CODIGO = code};
        return DTS;
    }
    DTX.record() = {.INDICE = index, .CODIGO = code, .COMPANIA = GLO.CIAUSR};
    return DTX;
}

}  // namespace convenios
