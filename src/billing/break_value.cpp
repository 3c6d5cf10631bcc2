#include "billing/break_value.h"

namespace convenios {
namespace {

constexpr std::size_t longestDescription = 160, longestCodeDescription = 80;

struct Classification {
    std::string_view label;
    CString<21> MlcRecord::*code;
    /// Another name that it may be chosen by. Its codes are then described under the label.
    std::string_view longName = {};
};

/// No other classification breaks the summaries; "Producto" is among those, since the builder reads no product.
constexpr Classification classifications[] = {
    {"Ubicacion", &MlcRecord::UBICACION},
    {"Ccosto", &MlcRecord::CCOSTO, "Centro Costo"},
    {"Area", &MlcRecord::AREA},
    {"Depto", &MlcRecord::DPTO, "Departamento"},
    {"Grupo", &MlcRecord::GRUPO},
    {"SubGrupo", &MlcRecord::SUBGRUPO},
    {"Seccion", &MlcRecord::SECCION},
    {"Sucursal", &MlcRecord::SUC_CIA, "Suc_Cia"},
    {"Proyecto", &MlcRecord::PROYECTO},
};

}  // namespace

BreakValues::BreakValues() {
    for (const QclRow& criterion : GLO.QCL) {
        if (!criterion.chosen()) continue;
        for (const auto& [label, code, longName] : classifications) {
            const bool twoNames = !longName.empty();
            if (sameText(criterion.CLASIFICA, label) || (twoNames && sameText(criterion.CLASIFICA, longName)))
                chosen_.push_back({std::string(label), twoNames ? std::string(label) : clip(criterion.CLASIFICA), code,
                    criterion.IND_CIA == 1});
        }
    }
}

const std::string& BreakValues::AgregarRompimiento(const MlcRecord& row) const {
    const CString<256> value = ArmarRompimiento(row);
    if (const QrefRow* known = QREF.find<ByBreakValue>(value)) return known->RMPTO;
    return QREF.add({value, left(describe(row), longestDescription)}).RMPTO;
}

/// Empty when every code is blank. Each code enters whole and in its place, a blank one too: rows share a break only
/// when every code is equal, and neither "1" and "23" nor a blank and "1" may pass for "12" and "3" or "1" and a blank.
std::string BreakValues::ArmarRompimiento(const MlcRecord& row) const {
    std::string value;
    bool anyCode = false;
    for (const Dimension& dimension : chosen_) {
        const std::string& code = row.*dimension.code;
        anyCode |= !code.empty();
        value += code + '\n';
    }
    return anyCode ? value : "";
}

std::string BreakValues::describe(const MlcRecord& row) const {
    std::string text;
    for (const Dimension& dimension : chosen_) {
        const std::string& code = row.*dimension.code;
        if (code.empty()) continue;
        if (!text.empty()) text = clip(text) + ", ";
        text += dimension.label + ": " + code + " " + clip(DescripcionDimension(dimension, code));
    }
    return text;
}

std::string_view BreakValues::DescripcionDimension(const Dimension& dimension, const std::string& code) {
    using ByCode = By<&DtxRecord::INDICE, &DtxRecord::CODIGO>;
    using ByCompanyCode = By<&DtxRecord::INDICE, &DtxRecord::CODIGO, &DtxRecord::COMPANIA>;
    const DtxRecord* const entry = dimension.perCompany ? QGDTX.find<ByCompanyCode>(dimension.index, code, GLO.CIAUSR)
                                                        : QGDTS.find<ByCode>(dimension.index, code);
    return entry ? left(entry->DESCRIPCION, longestCodeDescription) : "";
}

}  // namespace convenios
