// The module's thirteen queues: one set for the whole process, not locked.
#pragma once

#include "data/tables.h"
#include "runtime/queue.h"

namespace convenios {

/// An assignment selected by the refresh of employees per convenio.
struct QempvRow {
    String<20> EMPLEADO, CONVENIO;
    Date F_INI, F_FIN;
    String<1> ESTADO;
};

/// What the accounting movement makes of a billed value.
struct BillingValues {
    Real VR_BRUTO = 0, VR_IVA = 0, VR_RETFUENTE = 0, VR_HIPOCON = 0, VR_REGSIMP = 0, VR_REGCOMU = 0;
    String<10> TR_RETICA;
    Real VR_RETICA = 0;
    Real VR_EST_PROH = 0, VR_EST_PROD = 0, VR_EST_PROA = 0, VR_EST_PROP = 0, VR_EST_PROE = 0, VR_EST_PROT = 0;
    Real VR_REL_EST = 0;
};

// RMPTO is the break value of an entry. ESTADO marks a heading as printed, or an accounting line as used.

struct QlmlcRow : MlcRecord, BillingValues {
    CString<256> RMPTO;
};

struct QlcptvRow : CptvRecord, BillingValues {
    Real VALOR = 0;
    Byte ESTADO = 0;
    CString<256> RMPTO;
};

struct QlcnvRow : CnvRecord {
    CString<256> RMPTO;
    String<100> DESC;
};

struct QlccovRow : CcovRecord {
    String<100> DESC;
};

/// Of an MCH row, only what the decomposition reads: a period has lines by the hundred thousand, and whole rows would
/// take five times the room and double the report's time.
struct AccountingLine {
    CString<41> MCPCNS, NROASIENTO;
    CString<31> CUENTA;
    CString<21> IDTERCERO, REFERENCIA1;
    CString<31> CPTCONVENIO;
    CString<3> TIPO;
    Real VALOR = 0;
};

struct QlmchRow : AccountingLine {
    Byte ESTADO = 0;
    Byte RETFUENTE = 0, HIPOCONS = 0, REGSIMP = 0, REGCOMU = 0;
    String<10> TARICA;
    Byte RETICA = 0, EST_PROH = 0, EST_PROD = 0, EST_PROA = 0, EST_PROP = 0, EST_PROE = 0, EST_PROT = 0;
    Byte EST_RELE = 0, EST_IVA = 0;
    /// The place, among its chart's loaders, of the one that read it.
    Byte loader = 0;
    CString<256> RMPTO;
};

struct QlvgsdRow : VgsdRecord {
    Byte ESTADO = 0;
    CString<256> RMPTO;
};

struct QrefRow {
    CString<256> RMPTO;
    CString<12001> DSC_RMPTO;
    Byte ESTADO = 0;
};

extern Queue<QempvRow> QEMPV;
extern Queue<QlcnvRow> QLCNV;
extern Queue<QlcptvRow> QLCPTV;
extern Queue<QlmlcRow> QLMLC;
extern Queue<ProRecord> QLPRO;
extern Queue<CpvRecord> QLCPV;
extern Queue<QlccovRow> QLCCOV;
extern Queue<QlmchRow> QLMCH;
extern Queue<QlvgsdRow> QLVGSD;
extern Queue<DtrRecord> QGDTR;
extern Queue<DtxRecord> QGDTX;
/// Its COMPANIA stays empty.
extern Queue<DtxRecord> QGDTS;
extern Queue<QrefRow> QREF;

/// The nine queues that the billing-value builders fill.
void LiberarColas();
/// QGDTR, QGDTX and QGDTS.
void freeStructureQueues();

}  // namespace convenios
