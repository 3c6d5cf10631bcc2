/*
 * Turns one accounting line of MCH into a novelty and marks the line and its instalment in FCTI
 * with the same batch. The three writes run in a fixed order inside one transaction, each only if
 * the one before it succeeded. The novelty passes through the shared NVNV record, whose former
 * content is lost. Errors go to the log that the caller hands in.
 */
#include "novelties/supply_line.h"

#include "data/tables.h"
#include "suite/states.h"

namespace convenios {
namespace {

// Year, month and period come from the caller and not from the line. The third party of the line
// fills both EMPLEADO and IDTERCERO, which goes with type "T". MCPCNS, NROASIENTO and the batch
// are what the form later uses to recognise a generated novelty and to free its line on deletion,
// so they have to be carried over unchanged.
NvnvRecord noveltyOf(const MchRecord& line, const PeriodGroup& period, const std::string& batch) {
    return {
        .NVNVCNS = line.NROASIENTO,
        .CONVENIO = line.CONVENIO,
        .ANO = period.ANO,
        .MES = period.MES,
        .PERIODO = period.PERIODO,
        .EMPLEADO = line.IDTERCERO,
        .CONCEPTO = line.CPTCONVENIO,
        .VALOR = line.VALOR,
        .CCOSTO = line.CCOSTO,
        .DPTO = line.DPTO,
        .F_MOVIMIENTO = line.FECHACTABLE,
        .AREA = line.AREA,
        .GRUPO = line.GRUPO,
        .SUBGRUPO = line.SUBGRUPO,
        .UBICACION = line.UBICACION,
        .NIVEL = line.NIVEL,
        .SECCION = line.SECCION,
        .SUC_CIA = line.SUCURSAL,
        .DIVISION = line.DIVISION,
        .SUBDIVISION = line.SUBDIVISION,
        .PROYECTO = line.PROYECTO,
        .COMPANIA = line.COMPANIA,
        .MCPCNS = line.MCPCNS,
        .NROASIENTO = line.NROASIENTO,
        .TP_TERCERO = "T",
        .IDTERCERO = line.IDTERCERO,
        .REFERENCIA1 = line.REFERENCIA1,
        .REFERENCIA2 = line.REFERENCIA2,
        .FECHACTABLE = line.FECHACTABLE,
        .DETALLE = line.DETALLE,
        .COMPROBANTE = line.COMPROBANTE,
        .DOCUMENTO = line.DOCUMENTO,
        .COD_CONTABLE = line.CUENTA,
        .DB_CR = line.TIPO,
        .LOTE_SUMINISTRO = batch,
    };
}

// Inserts what is in NVNV at that moment. The messages also read from there, so the record has to
// be filled just before.
bool addNovelty(GenerationLog& log) {
    if (NVNV.insert().failed()) {
        log.RegistrarError("ERROR AL CREAR NOVEDAD DE CONVENIO PARA CONSECUTIVO CONTABLE " + NVNV.NROASIENTO);
        return false;
    }
    log.trace(" ADD NVNV NVNV:CONVENIO ", NVNV.CONVENIO, " NVNV:CONCEPTO ", NVNV.CONCEPTO, " NVNV:ANO ", NVNV.ANO,
        " NVNV:MES ", NVNV.MES, " NVNV:PERIODO ", NVNV.PERIODO, " VALOR ", NVNV.VALOR, " NVNV:LOTE_SUMINISTRO ",
        NVNV.LOTE_SUMINISTRO);
    return true;
}

bool stampLine(const MchRecord& line, const std::string& batch, GenerationLog& log) {
    // The line still holds the batch that it was read with, a blank one however it is stored.
    static const std::string statement =
        "UPDATE MCH SET LOTE_SUMINISTRO = $1 WHERE COMPANIA = $2 AND MCPCNS = $3 AND NROASIENTO = $4 AND " +
        storedText("LOTE_SUMINISTRO") + " = $5";
    log.trace(" BUSCAR MCH COMPAÑIA ", line.COMPANIA, " QMCH:MCPCNS ", line.MCPCNS, " QMCH:NROASIENTO ",
        line.NROASIENTO, " LOC:LOTE ", batch);
    // The last value is the batch the line had when it was read. If that was blank and another run
    // has stamped the line since, the condition matches no row, nothing changes and the result is
    // false.
    const sql::Cell values[] = {batch, line.COMPANIA, line.MCPCNS, line.NROASIENTO, clip(line.LOTE_SUMINISTRO)};
    const Status status = sql::session().write(statement, values);
    if (status.failed())
        log.RegistrarError("ERROR AL ACTUALIZAR LOTE EN MOVIMIENTO CONTABLE PARA CONSECUTIVO " + line.NROASIENTO);
    else if (status.changes > 0)
        log.trace(" ACTUALIZANDO MCH COMPAÑIA ", line.COMPANIA, " MCH:MCPCNS ", line.MCPCNS, " MCH:NROASIENTO ",
            line.NROASIENTO, " MCH:LOTE_SUMINISTRO ", batch);
    else if (!MCH.lookup(line.COMPANIA, line.MCPCNS, line.NROASIENTO))
        log.RegistrarError("ERROR REGISTRO  " + line.NROASIENTO + " NO UBICADO ");
    // A statement that ran but changed nothing is not a success. The lookup above only separates
    // the two causes: a line that is gone is logged as an error, one that carries another batch by
    // now is passed over without one.
    return !status.failed() && status.changes > 0;
}

// Unlike stampLine(), this counts an update that matches no row as done, so a line without an
// instalment in FCTI does not hold back its novelty. Only a failed statement does.
bool ActualizarLoteFCTI(const MchRecord& line, const std::string& batch, GenerationLog& log) {
    static const std::string statement =
        "UPDATE FCTI SET LOTE_SUMINISTRO = $1 WHERE CNSFCT = $2 AND N_CUOTA = $3 AND CONVENIO = $4";
    const sql::Cell values[] = {batch, line.CNSTABLA, toCell(line.N_CUOTA), line.CONVENIO};
    if (!sql::session().write(statement, values).failed()) return true;
    log.RegistrarError(
        "ERROR AL ACTUALIZAR EL FCTI " + line.CNSTABLA + " " + std::to_string(line.N_CUOTA) + " " + line.CONVENIO);
    return false;
}

}  // namespace

void CrearNovedad(const MchRecord& line, const PeriodGroup& period, const std::string& batch, GenerationLog& log) {
    NVNV.record() = noveltyOf(line, period, batch);
    // Opened before the first write. If a step returns false the later ones are skipped and
    // nothing is committed, so a line taken by another run does not leave a second novelty behind.
    Transaction together;
    if (addNovelty(log) && stampLine(line, batch, log) && ActualizarLoteFCTI(line, batch, log)) together.commit();
}

}  // namespace convenios
