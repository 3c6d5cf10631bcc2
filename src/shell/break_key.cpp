// WQBR:DISRMPTO: the break key, its fields and its descriptions for the row in the record buffers.
#include "data/globals.h"
#include "data/tables.h"
#include "runtime/expression.h"
#include "shell/classification.h"
#include "shell/exports.h"
#include "suite/support.h"

namespace convenios {
namespace {

/// This runs for every printed row, so each text is compiled only once on a thread.
const Expression& compiled(const std::string& text) {
    thread_local std::unordered_map<std::string, Expression> expressions;
    return expressions.try_emplace(text, text).first->second;
}

std::optional<std::string> DescripcionDimension(const QclRow& row, const std::string& field) {
    const std::string index = VERDTR(row.CLASIFICA);
    if (index.empty()) return std::nullopt;
    FileManager& codes = primeStructureCode(DTR.IND_CIA != 0, index, compiled(field).text());
    codes.fetch();
    return codes.field("DESCRIPCION").string();
}

/// Relations and trades are described from the employee's present record, whatever the movement row holds.
std::optional<std::string> DescripcionRompimiento(const QclRow& row, const std::string& field) {
    const auto described = [](auto& table, const std::string& code) -> std::string {
        table.lookup(code);
        return table.DESCRIPCION;
    };
    if (sameText(row.CLASIFICA, "Relacion Laboral")) return described(REL, EMP.REL_LABORAL);
    if (sameText(row.CLASIFICA, "Relacion Sindical")) return described(RSI, EMP.REL_SINDICAL);
    if (sameText(row.CLASIFICA, "Oficio")) return described(OFI, EMP.OFICIO);
    return isStructureClassification(row.CLASIFICA) ? DescripcionDimension(row, field) : std::nullopt;
}

void ArmarRompimiento() {
    std::string fields, descriptions;
    for (const QclRow& row : GLO.QCL) {
        if (!row.chosen()) continue;
        const std::string field = OCHGCAMPO(clipView(row.CAMPO), ".", ":");
        fields += fields.empty() ? field : "," + field;
        if (const auto description = DescripcionRompimiento(row, field))
            descriptions = isBlank(descriptions) ? *description : clip(descriptions) + "," + *description;
    }
    GLO.CAMRPMTO = fields;
    GLO.RPMTO = compiled(OCHGCAMPO(fields, ",", "&")).text();
    GLO.breakKey.clear();
    if (!fields.empty())
        for (const std::string& column : split(fields, ',')) GLO.breakKey += compiled(column).text() + '\n';
    GLO.DESCPMTO = descriptions;
}

const Export exported("WQBR:DISRMPTO", Export::Computation, WQBR::DISRMPTO);

}  // namespace

void WQBR::DISRMPTO() {
    ArmarRompimiento();
    GLO.STRING99 = "Definida";
    GLO.CIA_TRC = "";
}

}  // namespace convenios
