// The tables of the suite's database. Each thread has its own record buffers.
#pragma once

#include "data/agreement_records.h"
#include "data/code_records.h"
#include "data/movement_records.h"
#include "data/people_records.h"
#include "data/setting_records.h"
#include "sql/table.h"

namespace convenios {

extern thread_local Table<AgcRecord> AGC;
extern thread_local Table<CadRecord> CAD;
extern thread_local Table<CcoRecord> CCO;
extern thread_local Table<CcovRecord> CCOV;
extern thread_local Table<CnvRecord> CNV;
extern thread_local Table<CprRecord> CPR;
extern thread_local Table<CptRecord> CPT;
extern thread_local Table<CptvRecord> CPTV;
extern thread_local Table<CpvRecord> CPV;
extern thread_local Table<CrgRecord> CRG;
extern thread_local Table<CueRecord> CUE;
extern thread_local Table<CvrvRecord> CVRV;
extern thread_local Table<DtrRecord> DTR;
extern thread_local Table<DtsRecord> DTS;
extern thread_local Table<DtupRecord> DTUP;
extern thread_local Table<DtxRecord> DTX;
extern thread_local Table<EmpRecord> EMP;
extern thread_local Table<EmpvRecord> EMPV;
extern thread_local Table<EprRecord> EPR;
extern thread_local Table<EseRecord> ESE;
extern thread_local Table<FctRecord> FCT;
extern thread_local Table<FctiRecord> FCTI;
extern thread_local Table<HslRecord> HSL;
extern thread_local Table<KhdControlRecord> KHD_CONTROL;
extern thread_local Table<KhdFactorRecord> KHD_FACTOR;
extern thread_local Table<KhdOcultoRecord> KHD_OCULTO;
extern thread_local Table<KhdPermisoRecord> KHD_PERMISO;
extern thread_local Table<KhdUsuarioRecord> KHD_USUARIO;
extern thread_local Table<LgjRecord> LGJ;
extern thread_local Table<MchRecord> MCH;
extern Table<MglRecord> MGL;  // The one buffer that all threads share.
extern thread_local Table<MlcRecord> MLC;
/// The counter from which liquidation policies number rows of movement, across convenios.
constexpr char movementCounter[] = "MLC CNS";
extern thread_local Table<MlqRecord> MLQ;
extern thread_local Table<NomRecord> NOM;
extern thread_local Table<NvlqRecord> NVLQ;
extern thread_local Table<NvnvRecord> NVNV;
extern thread_local Table<OfiRecord> OFI;
extern thread_local Table<OsaRecord> OSA;
extern thread_local Table<PltRecord> PLT;
extern thread_local Table<ProRecord> PRO;
extern thread_local Table<RelRecord> REL;
extern thread_local Table<RsiRecord> RSI;
extern thread_local Table<TnmRecord> TNM;
extern thread_local Table<TrcRecord> TRC;
extern thread_local Table<VgsdRecord> VGSD;
extern thread_local Table<VrhRecord> VRH;
extern thread_local Table<VsvRecord> VSV;
extern thread_local Table<VsyRecord> VSY;
extern thread_local Table<WdumRecord> WDUM;
extern thread_local Table<WqbsRecord> WQBS;

const sql::Schema& schema();

/// The calling thread's buffer of the table with that code, in any letter case; null when there is none.
FileManager* findFile(std::string_view code);

}  // namespace convenios
