#include "data/tables.h"

#include <map>

namespace convenios {
namespace {

using sql::key;
using sql::uniqueKey;

sql::Schema definitions;
std::map<std::string_view, FileManager& (*)()> buffers;

/// Enters a table in the schema and publishes its fields.
struct Declaration {
    Declaration(sql::TableDefinition table, FileManager& (*buffer)(), void* (*record)())
        : definition(std::move(table)) {
        definitions.push_back(&definition);
        buffers[definition.name] = buffer;
        publishRecord(definition.name, definition.fields, record);
    }

    sql::TableDefinition definition;
};

}  // namespace

#define DECLARE(code, Record, ...)                                                       \
    static const Declaration code##Declaration(                                          \
        {#code, layoutOf<Record>(), __VA_ARGS__}, []() -> FileManager& { return code; }, \
        []() -> void* { return &code.record(); })

// After the record come the keys, the name columns, the columns that accept NULL, the states, the clipped codes and the
// free text (see sql/schema.h). A text column in none of these lists is a code.
#define TABLE(code, Record, ...)        \
    DECLARE(code, Record, __VA_ARGS__); \
    thread_local Table<Record> code(code##Declaration.definition)

TABLE(AGC, AgcRecord, {uniqueKey("AGCLLAVE", {"AGRUPACION"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(CAD, CadRecord, {uniqueKey("CADLLAVE", {"AGRUPACION", "CONCEPTO"})}, {}, {}, {"SIGNO"});
TABLE(CCO, CcoRecord, {uniqueKey("CCOLLAVE", {"CCOSTO"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(CCOV, CcovRecord, {uniqueKey("CCOVLLAVE", {"CONVENIO", "INDICETRC", "CODIGO"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(CNV, CnvRecord, {uniqueKey("CNVLLAVE", {"CONVENIO"}), key("CNVLLAVE1", {"DESCRIPCION"})}, {"DESCRIPCION"}, {}, {},
    {"POLITICA", "PLTFCT"}, {"OBSERVACIONES", "INTERVENTOR", "RESPONSABLE", "DIRECCIONENVIO", "NOMBRECORTO", "OBJETO"});
TABLE(CPR, CprRecord, {uniqueKey("CPRLLAVE", {"TIPO_NOM", "CLASE_NOM", "ANO", "MES", "PERIODO"})}, {}, {}, {}, {},
    {"DESCRIPCION"});
TABLE(CPT, CptRecord, {uniqueKey("CPTLLAVE", {"CONCEPTO"})}, {}, {}, {"TIPO"}, {}, {"DESCRIPCION"});
TABLE(CPTV, CptvRecord, {uniqueKey("CPTVLLAVE", {"CONVENIO", "CONCEPTO"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(CPV, CpvRecord, {uniqueKey("CPVLLAVE", {"CONVENIO", "ANO", "MES", "PERIODO"})}, {}, {"ESTADO"}, {"ESTADO"}, {},
    {"DESCRIPCION", "MENSAJE"});
TABLE(
    CRG, CrgRecord, {uniqueKey("CRGLLAVE", {"INFORME", "RENGLON"})}, {}, {}, {}, {"FORMATO", "AGRTIPO"}, {"CONSTANTE"});
TABLE(CUE, CueRecord, {uniqueKey("CUELLAVE", {"COMPANIA", "CUENTA"})}, {}, {}, {"INDCPTORET"}, {}, {"DESCRIPCION"});
TABLE(CVRV, CvrvRecord, {uniqueKey("CVRVLLAVE", {"CONVENIO", "CONCEPTO", "VARIABLE_"})}, {}, {}, {"DATO"});
TABLE(DTR, DtrRecord, {uniqueKey("DTRLLAVE", {"INDICE"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(DTS, DtsRecord, {uniqueKey("DTSLLAVE", {"INDICE", "CODIGO"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(DTUP, DtupRecord, {key("DTUPLLAVE", {"COMPANIA", "INDICEPAPA", "CODIGOPAPA"})});
TABLE(DTX, DtxRecord, {uniqueKey("DTXLLAVE", {"COMPANIA", "INDICE", "CODIGO"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(EMP, EmpRecord, {uniqueKey("EMPLLAVE", {"EMPLEADO"})}, {"APELLIDO", "NOMBRE"});
TABLE(EMPV, EmpvRecord,
    {uniqueKey("EMPVLAVE", {"EMPLEADO", "CONVENIO"}), uniqueKey("EMPVLLAVE1", {"CONVENIO", "EMPLEADO"})}, {}, {},
    {"ESTADO"});
TABLE(EPR, EprRecord, {uniqueKey("EPRLLAVE", {"COMPANIA"})}, {"RAZONSOCIAL"}, {}, {}, {}, {"REVISOR"});
TABLE(ESE, EseRecord, {key("ESELLAVE", {"EMPLEADO"})});
TABLE(FCT, FctRecord, {uniqueKey("FCTLLAVE0", {"CNSFCT"})});
TABLE(FCTI, FctiRecord, {key("FCTILLAVE", {"CNSFCT", "N_CUOTA"})});
TABLE(HSL, HslRecord, {uniqueKey("HSLLLAVE", {"EMPLEADO", "FECHA"})});
TABLE(KHD_CONTROL, KhdControlRecord, {uniqueKey("LLAVE", {"GRUPO", "PROCESO", "CONTROL"})}, {}, {}, {"NOEJEC", "VER"});
TABLE(KHD_FACTOR, KhdFactorRecord, {uniqueKey("LLAVE", {"CODIGO"})});
TABLE(KHD_OCULTO, KhdOcultoRecord, {uniqueKey("LLAVE", {"GRUPO", "EMPLEADO", "CONCEPTO"})}, {}, {},
    {"EMPLEADO", "CONCEPTO"});
TABLE(KHD_PERMISO, KhdPermisoRecord, {uniqueKey("LLAVE", {"GRUPO", "PROCESO"})});
TABLE(KHD_USUARIO, KhdUsuarioRecord, {uniqueKey("LLAVE", {"USUARIO"})});
TABLE(LGJ, LgjRecord, {uniqueKey("LGJLLAVE", {"CODIGO"})}, {}, {}, {"FMT_CIR"}, {}, {"TITULO"});
TABLE(MCH, MchRecord, {uniqueKey("MCHLLAVE", {"COMPANIA", "MCPCNS", "NROASIENTO"})}, {}, {"LOTE_SUMINISTRO"},
    {"TIPO", "MNJ_CONVENIO", "LOTE_SUMINISTRO"}, {}, {"DETALLE"});
DECLARE(MGL, MglRecord, {key("LLAVE1", {"EMPLEADO"}), key("LLAVE", {"APELLIDO", "EMPLEADO"})}, {"APELLIDO"});
TABLE(MLC, MlcRecord,
    {uniqueKey("MLCLLAVE", {"CNS"}), key("MLCLLAVE2", {"CONVENIO", "ANO", "MES", "PERIODO", "EMPLEADO"}),
        key("MLCLLAVE3", {"TERCERO"}), key("MLCLLAVE4", {"CPTCNV"}),
        // Without it SQLite goes through a convenio's whole movement for each accounting line that it joins.
        key("MLCCOMPROBANTE", {"MCPCNS", "CONVENIO"})},
    {}, {}, {"TP_TERCERO", "REFERENCIA2"}, {}, {"DETALLE", "DESC_CPTO"});
TABLE(MLQ, MlqRecord, {key("MLQLLAVE", {"TIPO_NOM", "CLASE_NOM", "ANO", "MES", "PERIODO", "EMPLEADO"})});
TABLE(NOM, NomRecord, {uniqueKey("NOMLLAVE", {"TIPO_NOM", "CLASE_NOM"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(NVLQ, NvlqRecord, {uniqueKey("NVLQLLAVE", {"CONVENIO", "ANO", "MES", "PERIODO", "EMPLEADO"})});
TABLE(NVNV, NvnvRecord, {key("NVNVLLAVE1", {"CONVENIO", "ANO", "MES", "PERIODO", "EMPLEADO"})}, {}, {}, {"TP_TERCERO"},
    {}, {"DETALLE"});
TABLE(OFI, OfiRecord, {uniqueKey("OFILLAVE", {"OFICIO"})}, {}, {}, {}, {"CAMPO_SALARIO"}, {"DESCRIPCION"});
TABLE(OSA, OsaRecord, {uniqueKey("OSALLAVE", {"OFICIO", "REL_SINDICAL"})});
TABLE(PLT, PltRecord, {uniqueKey("PLTLLAVE", {"CODIGO"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(PRO, ProRecord, {uniqueKey("PROLLAVE", {"IDTERCERO"})}, {"RAZONSOCIAL"}, {}, {}, {},
    {"OTRAZONSOCIAL", "APELLIDO1", "APELLIDO2", "NOMBRE1", "NOMBRE2", "R_LEGAL", "DIRECCION"});
TABLE(REL, RelRecord, {uniqueKey("RELLLAVE", {"REL_LABORAL"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(RSI, RsiRecord, {uniqueKey("RSILLAVE", {"REL_SINDICAL"})}, {}, {}, {}, {}, {"DESCRIPCION"});
TABLE(TNM, TnmRecord, {uniqueKey("TNMLLAVE", {"TIPO_NOM"})});
TABLE(TRC, TrcRecord, {uniqueKey("TRCLLAVE", {"COMPANIA", "INDICE"})}, {}, {}, {"IND_DEPENDENCIA"});
TABLE(VGSD, VgsdRecord, {uniqueKey("VGSDLLAVE", {"USO", "IDENTIFICADOR", "IDVARIABLE"})}, {}, {}, {"DATO"});
TABLE(VRH, VrhRecord, {uniqueKey("VRHLLAVE", {"ARCHIVO", "CNS"})});
TABLE(VSV, VsvRecord, {uniqueKey("VSVLLAVE", {"IDVARIABLE"})}, {}, {}, {"DATO"}, {}, {"DESCRIPCION"});
TABLE(VSY, VsyRecord, {key("VSYLLAVE", {"DESCRIPCION"})});
TABLE(WDUM, WdumRecord, {});
TABLE(WQBS, WqbsRecord, {});

Table<MglRecord> MGL(MGLDeclaration.definition);

const sql::Schema& schema() {
    return definitions;
}

FileManager* findFile(std::string_view code) {
    const auto found = buffers.find(upper(clipView(code)));
    return found == buffers.end() ? nullptr : &found->second();
}

}  // namespace convenios
