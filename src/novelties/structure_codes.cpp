/*
 * Keeps the structure codes of the novelty in NVNV in line with the indexes that the user's
 * company has in TRC. PrepararEstructura() has to run first: it fills GLO.QCL, by which the later
 * checks and lists find out whether an index is in use. A code that was typed or chosen is
 * resolved against the file of its index and can then bring further codes with it through DTUP.
 * GLO.INDICE is set along the way to the index being worked on, so it does not keep its value
 * across these calls.
 */
#include "novelties/structure_codes.h"

#include "novelties/novelty.h"
#include "shell/classification.h"
#include "suite/states.h"

namespace convenios {
namespace {

// The order is that of the window, where the first half fills the left column. A field with a
// table has a lookup of its own and does not go through GLO.QCL when its code is checked. The two
// relations are marked false at the end, so no other code fills them.
constexpr StructureField fields[] = {
    {"CCOSTO", "Centro de Costo :", "@s20", "?Button24", "Ccosto"},
    {"OFICIO", "Oficio:", "@s12", "?CallLookup:4", "Oficio", "OFI", TARIS::BRWOFI},
    {"DPTO", "Departamento :", "@s20", "?Button25", "Depto"},
    {"AREA", "Area :", "@s20", "?Button26", "Area"},
    {"GRUPO", "Grupo :", "@s16", "?Button14", "Grupo"},
    {"SUBGRUPO", "Subgrupo :", "@s16", "?Button15", "Subgrupo"},
    {"UBICACION", "Ubicación Geografica :", "@s16", "?Button16", "Ubicacion"},
    {"NIVEL", "Nivel :", "@s16", "?Button17", "Nivel"},
    {"SECCION", "Seccion :", "@s16", "?Button27", "Seccion"},
    {"SUC_CIA", "Sucursal :", "@s16", "?Button28", "Sucursal"},
    {"REL_LABORAL", "Relación Laboral :", "@s12", "?CallLookup:9", "RelacionLaboral", "REL", TARIS::BRWREL, false},
    {"REL_SINDICAL", "Relación Sindical :", "@s12", "?CallLookup:10", "RelacionSindical", "RSI", TARIS::BRWRSI, false},
    {"DIVISION", "Division :", "@s20", "?Button18", "Division"},
    {"SUBDIVISION", "Subdivision :", "@s20", "?Button19", "Subdivision"},
    {"PROYECTO", "Proyecto :", "@s20", "?Button20", "Proyecto"},
    {"CLASE_EMP", "Clase de Empleado :", "@s20", "?Button21", "ClaseEmpleado"},
};

using ByIndex = By<&QclRow::CLASIFICA>;

/// Letter case does not count. Null when no field holds the codes of that index.
const StructureField* fieldOf(std::string_view index) {
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return sameText(field.index, index); });
    return found == std::end(fields) ? nullptr : found;
}

void AgregarIndiceEstructura(WindowManager& window) {
    GLO.INDICE = TRC.INDICE;
    // The initializers run in the order written, so DTR.IND_CIA is read after VERDTR has been
    // called for this index.
    QclRow row{.CLASIFICA = VERDTR(TRC.INDICE), .IND_CIA = DTR.IND_CIA != 0};
    if (isBlank(row.CLASIFICA)) return;
    // An index that no field holds is still added to the queue, but has no button to show. Fields
    // with a table already have theirs from PrepararEstructura().
    if (const StructureField* field = fieldOf(row.CLASIFICA); field && !field->table) {
        row.DESDE = field->code().string();
        window.show(field->button);
    }
    GLO.QCL.addSorted<ByIndex>(std::move(row));
}

void CargarIndicesEstructura(WindowManager& window) {
    const std::string statement =
        "SELECT * FROM TRC  WHERE  TRC.COMPANIA = " + FNSQLFMT(GLO.CIAUSR) + " ORDER BY TRC.INDICE ";
    setClipboard(statement);
    Rows rows = TRC.query(statement);
    if (rows.failed()) stop(rows.status().errorText() + " TRC " + rows.status().driverMessage);
    while (rows.next()) AgregarIndiceEstructura(window);
}

/// The code of an index that the company does not use is taken as it stands.
bool resolve(const StructureField& field, bool typed) {
    QclRow* const row = GLO.QCL.find<ByIndex>(field.index);
    // An emptied field is accepted without a search; the button, in contrast, opens the list for
    // an empty field too.
    if (!row || (typed && field.code().empty())) return true;
    GLO.INDICE = row->CLASIFICA;
    // IND_CIA decides twice, here for the file and below for the list. Both have to follow the
    // same flag, or the user would choose from codes that the check does not know.
    FileManager& codes = primeStructureCode(row->IND_CIA, row->CLASIFICA, {});
    const bool known = resolveCode(field.code(), typed, codes, "CODIGO", row->IND_CIA ? OVTU0::BRWDTX : OVTU0::BRWDTS);
    row->DESDE = field.code().string();
    return known;
}

// Takes one row of DTUP and overwrites the code the child field had. It does not go on to the
// children of that child, which keeps the filling to one level and free of loops.
void AsignarEstructuraHija() {
    GLO.INDICE = DTUP.INDICEHIJO;
    if (VERDTR(GLO.INDICE).empty()) return;
    if (const StructureField* child = fieldOf(DTUP.INDICEHIJO); child && child->dependent)
        child->code().setText(DTUP.CODIGOHIJO);
}

}  // namespace

std::span<const StructureField> structureFields() {
    return fields;
}

void PrepararEstructura(WindowManager& window) {
    GLO.QCL.free();
    // Hides the buttons of the fields without a table first; loading the indexes then brings back
    // those that the company uses.
    for (const StructureField& field : fields) window.show(field.button, field.table != nullptr);
    CargarIndicesEstructura(window);
}

bool ValidarValorEstructura(const StructureField& field) {
    return resolve(field, true);
}

void BuscarValorEstructura(const StructureField& field) {
    resolve(field, false);
}

void PropagarEstructura(const StructureField& field) {
    GLO.INDICE = field.index;
    // Clearing a code leaves the codes it brought earlier where they are.
    if (field.code().empty()) return;
    TRC.lookup(GLO.CIAUSR, GLO.INDICE);
    // DTUP is read only for an index whose flag is "1". For example, AREA "10" with a row that
    // names child "Seccion" and code "101" sets SECCION to "101".
    if (!isFlag(TRC.IND_DEPENDENCIA, "1")) return;

    const std::string statement = "SELECT * FROM DTUP WHERE DTUP.COMPANIA = " + FNSQLFMT(GLO.CIAUSR) +
                                  " AND DTUP.INDICEPAPA = " + FNSQLFMT(GLO.INDICE) +
                                  " AND DTUP.CODIGOPAPA = " + FNSQLFMT(field.code().string());
    Rows rows = DTUP.query(statement);
    if (rows.failed()) {
        message(rows.status().driverMessage);
        setClipboard(statement);
        message(statement);
    }
    while (rows.next()) AsignarEstructuraHija();
}

}  // namespace convenios
