/*
 * Declares the database's tables once, as static definitions that make up the schema, and gives
 * each a record buffer. While the statics are initialised, each Declaration adds its table to the
 * schema list, to the map from code to buffer and to the published records. The buffers are
 * thread_local except MGL's, so the map holds functions that return a buffer instead of addresses.
 * Afterwards the list and the map are only read, through schema() and findFile().
 */
#include "data/tables.h"

#include <map>

namespace convenios {
namespace {

using sql::key;
using sql::uniqueKey;

// Statics of one source file are initialised from top to bottom, so this list and the map must
// stand above the first Declaration, which fills them.
sql::Schema definitions;
std::map<std::string_view, FileManager& (*)()> buffers;

/// Enters a table in the schema and publishes its fields.
struct Declaration {
    // The table is moved into the member first and only the member is used from then on: the
    // parameter has been moved from and ends with the constructor, while the schema keeps the
    // address.
    Declaration(sql::TableDefinition table, FileManager& (*buffer)(), void* (*record)())
        : definition(std::move(table)) {
        definitions.push_back(&definition);
        buffers[definition.name] = buffer;
        publishRecord(definition.name, definition.fields, record);
    }

    // The schema points at this member, so a Declaration must not be a temporary or change its
    // place; DECLARE makes each one static.
    sql::TableDefinition definition;
};

}  // namespace

// The lambdas capture nothing, so they convert to plain function pointers. They name the buffer
// only when called, which yields the one of the calling thread. __VA_OPT__ leaves the comma out
// when no lists follow, as for WDUM.
#define DECLARE(code, Record, ...)                                                \
    static const Declaration code##Declaration(                                   \
        {.name = #code, .fields = layoutOf<Record>() __VA_OPT__(, ) __VA_ARGS__}, \
        []() -> FileManager& { return code; }, []() -> void* { return &code.record(); })

// After the record come its lists by name (see sql/schema.h), in this order: keys, names, nullable, codes, states,
// clipped. A text column that none names, nor a key, is free text; docs/database.md tells which reads make each kind.
#define TABLE(code, Record, ...)        \
    DECLARE(code, Record, __VA_ARGS__); \
    thread_local Table<Record> code(code##Declaration.definition)

// The columns of the administrative structure, which the classification filters and orders the movement on, and the
// liquidation copies from the novelty into the movement as they are stored.
#define STRUCTURE                                                                                                    \
    "CCOSTO", "DPTO", "AREA", "OFICIO", "GRUPO", "SUBGRUPO", "UBICACION", "NIVEL", "SECCION", "SUC_CIA", "DIVISION", \
        "SUBDIVISION", "PROYECTO", "CLASE_EMP", "REL_LABORAL", "REL_SINDICAL"

// Expands to a static AGCDeclaration, whose table is named "AGC", and a thread_local AGC built
// from its definition.
TABLE(AGC, AgcRecord, .keys = {uniqueKey("AGCLLAVE", {"AGRUPACION"})});
TABLE(CAD, CadRecord, .keys = {uniqueKey("CADLLAVE", {"AGRUPACION", "CONCEPTO"})}, .states = {"SIGNO"});
TABLE(CCO, CcoRecord, .keys = {uniqueKey("CCOLLAVE", {"CCOSTO"})});
TABLE(CCOV, CcovRecord, .keys = {uniqueKey("CCOVLLAVE", {"CONVENIO", "INDICETRC", "CODIGO"})});
TABLE(CNV, CnvRecord, .keys = {uniqueKey("CNVLLAVE", {"CONVENIO"}), key("CNVLLAVE1", {"DESCRIPCION"})},
    .names = {"DESCRIPCION"}, .clipped = {"POLITICA", "PLTFCT", "FORMATO", "IDTERCERO"});
// Here ANO, MES and PERIODO are unique within a TIPO_NOM and CLASE_NOM; in CPV the same three are
// unique within a CONVENIO.
TABLE(CPR, CprRecord, .keys = {uniqueKey("CPRLLAVE", {"TIPO_NOM", "CLASE_NOM", "ANO", "MES", "PERIODO"})});
TABLE(CPT, CptRecord, .keys = {uniqueKey("CPTLLAVE", {"CONCEPTO"})}, .states = {"TIPO"});
TABLE(CPTV, CptvRecord, .keys = {uniqueKey("CPTVLLAVE", {"CONVENIO", "CONCEPTO"})}, .codes = {"CPTCNV"});
TABLE(CPV, CpvRecord, .keys = {uniqueKey("CPVLLAVE", {"CONVENIO", "ANO", "MES", "PERIODO"})}, .nullable = {"ESTADO"},
    .states = {"ESTADO"});
TABLE(CRG, CrgRecord, .keys = {uniqueKey("CRGLLAVE", {"INFORME", "RENGLON"})},
    .clipped = {"FORMATO", "AGRTIPO", "CAMPO", "ARCHIVO", "JUSTIFICACION", "REGLA", "CELDA", "AGRCPT"});
TABLE(CUE, CueRecord, .keys = {uniqueKey("CUELLAVE", {"COMPANIA", "CUENTA"})}, .states = {"INDCPTORET"});
TABLE(CVRV, CvrvRecord, .keys = {uniqueKey("CVRVLLAVE", {"CONVENIO", "CONCEPTO", "VARIABLE_"})}, .states = {"DATO"});
TABLE(DTR, DtrRecord, .keys = {uniqueKey("DTRLLAVE", {"INDICE"})});
TABLE(DTS, DtsRecord, .keys = {uniqueKey("DTSLLAVE", {"INDICE", "CODIGO"})});
// Not unique: the same COMPANIA, INDICEPAPA and CODIGOPAPA may stand in several rows, for example
// with different values of CODIGOHIJO.
TABLE(DTUP, DtupRecord, .keys = {key("DTUPLLAVE", {"COMPANIA", "INDICEPAPA", "CODIGOPAPA"})},
    .clipped = {"INDICEHIJO", "CODIGOHIJO"});
TABLE(DTX, DtxRecord, .keys = {uniqueKey("DTXLLAVE", {"COMPANIA", "INDICE", "CODIGO"})});
TABLE(EMP, EmpRecord, .keys = {uniqueKey("EMPLLAVE", {"EMPLEADO"})}, .names = {"APELLIDO", "NOMBRE"},
    .codes = {STRUCTURE, "TIPO_NOM", "CLASE_NOM"}, .clipped = {"IND_RETIRO", "FACTOR"});
// The same pair is keyed in both orders, because an index serves searches on its leading columns:
// one key finds the convenios of an employee, the other the employees of a convenio.
TABLE(EMPV, EmpvRecord,
    .keys = {uniqueKey("EMPVLAVE", {"EMPLEADO", "CONVENIO"}), uniqueKey("EMPVLLAVE1", {"CONVENIO", "EMPLEADO"})},
    .codes = {"TIPO_NOM", "CLASE_NOM"}, .states = {"ESTADO"}, .clipped = {"OFICIO", "FACTOR"});
TABLE(EPR, EprRecord, .keys = {uniqueKey("EPRLLAVE", {"COMPANIA"})}, .names = {"RAZONSOCIAL"});
TABLE(ESE, EseRecord, .keys = {key("ESELLAVE", {"EMPLEADO"})});
TABLE(FCT, FctRecord, .keys = {uniqueKey("FCTLLAVE0", {"CNSFCT"})}, .codes = {"CONVENIO", "ANO", "MES", "PERIODO"},
    .clipped = {"IDTERCERO"});
TABLE(FCTI, FctiRecord, .keys = {key("FCTILLAVE", {"CNSFCT", "N_CUOTA"})}, .codes = {"CONVENIO"});
TABLE(HSL, HslRecord, .keys = {uniqueKey("HSLLLAVE", {"EMPLEADO", "FECHA"})}, .clipped = {"FACTOR1", "FACTOR2"});
TABLE(KHD_CONTROL, KhdControlRecord, .keys = {uniqueKey("LLAVE", {"GRUPO", "PROCESO", "CONTROL"})},
    .states = {"NOEJEC", "VER"});
TABLE(KHD_FACTOR, KhdFactorRecord, .keys = {uniqueKey("LLAVE", {"CODIGO"})});
TABLE(KHD_OCULTO, KhdOcultoRecord, .keys = {uniqueKey("LLAVE", {"GRUPO", "EMPLEADO", "CONCEPTO"})},
    .states = {"EMPLEADO", "CONCEPTO"});
TABLE(KHD_PERMISO, KhdPermisoRecord, .keys = {uniqueKey("LLAVE", {"GRUPO", "PROCESO"})});
TABLE(KHD_USUARIO, KhdUsuarioRecord, .keys = {uniqueKey("LLAVE", {"USUARIO"})}, .codes = {"GRUPO"},
    .clipped = {"COMPANIA"});
TABLE(LGJ, LgjRecord, .keys = {uniqueKey("LGJLLAVE", {"CODIGO"})}, .states = {"FMT_CIR"},
    .clipped = {"SALIDA", "ARCHIVO"});
// LOTE_SUMINISTRO is in both nullable and states, as ESTADO is in CPV: the lists do not exclude
// one another.
TABLE(MCH, MchRecord, .keys = {uniqueKey("MCHLLAVE", {"COMPANIA", "MCPCNS", "NROASIENTO"})},
    .nullable = {"LOTE_SUMINISTRO"}, .codes = {"CONVENIO", "CUENTA"},
    .states = {"TIPO", "MNJ_CONVENIO", "LOTE_SUMINISTRO"}, .clipped = {"IDTERCERO", "REFERENCIA1", "CPTCONVENIO"});
// Uses DECLARE alone, since TABLE would also define a thread_local buffer, which contradicts the
// declaration of MGL in the header. Its buffer is defined after the other tables.
DECLARE(MGL, MglRecord, .keys = {key("LLAVE1", {"EMPLEADO"}), key("LLAVE", {"APELLIDO", "EMPLEADO"})},
    .names = {"APELLIDO"});
// MLCLLAVE2 leads with CONVENIO, ANO, MES and PERIODO, so an index on it keeps the rows of one
// convenio's period together, in order of EMPLEADO. STRUCTURE puts sixteen names into the codes.
TABLE(MLC, MlcRecord,
    .keys = {uniqueKey("MLCLLAVE", {"CNS"}), key("MLCLLAVE2", {"CONVENIO", "ANO", "MES", "PERIODO", "EMPLEADO"}),
        key("MLCLLAVE3", {"TERCERO"}), key("MLCLLAVE4", {"CPTCNV"}),
        // Without it SQLite goes through a convenio's whole movement for each accounting line that it joins.
        key("MLCCOMPROBANTE", {"MCPCNS", "CONVENIO"})},
    .codes = {STRUCTURE, "CONCEPTO", "TIPO_NOM", "CLASE_NOM", "NROASIENTO", "IDTERCERO"},
    .states = {"TP_TERCERO", "REFERENCIA2"}, .clipped = {"REFERENCIA1"});
TABLE(MLQ, MlqRecord, .keys = {key("MLQLLAVE", {"TIPO_NOM", "CLASE_NOM", "ANO", "MES", "PERIODO", "EMPLEADO"})},
    .codes = {STRUCTURE, "CONCEPTO"});
TABLE(NOM, NomRecord, .keys = {uniqueKey("NOMLLAVE", {"TIPO_NOM", "CLASE_NOM"})});
TABLE(NVLQ, NvlqRecord, .keys = {uniqueKey("NVLQLLAVE", {"CONVENIO", "ANO", "MES", "PERIODO", "EMPLEADO"})});
// NVLQ has a unique key on these five columns, so it admits one row for an employee in a
// convenio's period. This key is not unique, so NVNV can hold several, for example one for each
// CONCEPTO.
TABLE(NVNV, NvnvRecord, .keys = {key("NVNVLLAVE1", {"CONVENIO", "ANO", "MES", "PERIODO", "EMPLEADO"})},
    .codes = {STRUCTURE, "CONCEPTO", "COMPANIA", "MCPCNS", "NROASIENTO", "IDTERCERO", "LOTE_SUMINISTRO"},
    .states = {"TP_TERCERO"}, .clipped = {"REFERENCIA1"});
TABLE(OFI, OfiRecord, .keys = {uniqueKey("OFILLAVE", {"OFICIO"})}, .clipped = {"CAMPO_SALARIO"});
TABLE(OSA, OsaRecord, .keys = {uniqueKey("OSALLAVE", {"OFICIO", "REL_SINDICAL"})});
TABLE(PLT, PltRecord, .keys = {uniqueKey("PLTLLAVE", {"CODIGO"})});
TABLE(PRO, ProRecord, .keys = {uniqueKey("PROLLAVE", {"IDTERCERO"})}, .names = {"RAZONSOCIAL"});
TABLE(REL, RelRecord, .keys = {uniqueKey("RELLLAVE", {"REL_LABORAL"})});
TABLE(RSI, RsiRecord, .keys = {uniqueKey("RSILLAVE", {"REL_SINDICAL"})});
TABLE(TNM, TnmRecord, .keys = {uniqueKey("TNMLLAVE", {"TIPO_NOM"})});
TABLE(TRC, TrcRecord, .keys = {uniqueKey("TRCLLAVE", {"COMPANIA", "INDICE"})}, .states = {"IND_DEPENDENCIA"});
TABLE(VGSD, VgsdRecord, .keys = {uniqueKey("VGSDLLAVE", {"USO", "IDENTIFICADOR", "IDVARIABLE"})}, .states = {"DATO"});
TABLE(VRH, VrhRecord, .keys = {uniqueKey("VRHLLAVE", {"ARCHIVO", "CNS"})}, .clipped = {"CAMPO", "TIPO"});
TABLE(VSV, VsvRecord, .keys = {uniqueKey("VSVLLAVE", {"IDVARIABLE"})}, .states = {"DATO"});
TABLE(VSY, VsyRecord, .keys = {key("VSYLLAVE", {"DESCRIPCION"})});
// WDUM and WQBS have no keys or lists, yet they enter the schema and the map like the others, so
// findFile reaches them too.
TABLE(WDUM, WdumRecord);
TABLE(WQBS, WqbsRecord);

// Must follow MGLDeclaration, whose definition it takes while the statics are initialised.
Table<MglRecord> MGL(MGLDeclaration.definition);

// The tables come in the order of their declarations above. A static initialiser in another source
// file must not rely on this list, as it may run before the list is filled.
const sql::Schema& schema() {
    return definitions;
}

FileManager* findFile(std::string_view code) {
    // The keys are upper-case codes, so "mlc" finds MLC.
    const auto found = buffers.find(upper(clipView(code)));
    // Calling the stored function on this thread picks this thread's buffer, so the pointer must
    // not be kept beyond the thread's life.
    return found == buffers.end() ? nullptr : &found->second();
}

}  // namespace convenios
