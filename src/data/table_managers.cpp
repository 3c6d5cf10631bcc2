/*
 * Counts, for each thread and table code, how many holders have the table open. The list of codes
 * is split once for the process, and each thread builds its own map of managers from it on its
 * first call. An OpenTables looks its codes up in that map, raises their counts and lowers them
 * again on destruction. It keeps pointers into the map of the thread that made it, so it must also
 * end on that thread.
 */
#include "data/table_managers.h"

#include <stdexcept>

#include "runtime/text.h"

namespace convenios {
namespace {

// Each line but the last ends in a blank: without it the last code of one line and the first of
// the next would run together.
constexpr std::string_view suiteTables =
    "ACC ACE ACEC ACF ACS ACT ACU ADMA AEP AFD AGC AGD AGF AGR AHE AJE AMA APE APT ARE ART ARTL ARTP ARTX ASCP "
    "ASE ASO ASOL ATP AUL AXE AXEB BCO BCT BCU BDG BRR CAD CAI CBS CBT CBTN CCC CCH CCJ CCO CCOV CCS CCU CDG CDH "
    "CDJ CDT CDTP CDTX CEP CES CESC CEVO CEVP CEVV CFT CFTP CHA CIG CIGD CIGH CIGN CIGT CIM CIU CLD CMP CNM CNS "
    "CNV CNVR CPB CPBC CPBR CPC CPR CPS CPT CPTV CPV CPVA CPVP CRG CSL CSS CST CTB CTI CTR CTZ CTZC CTZI CUA "
    "CUAC CUAD CUE CUED CUEF CUEX CUG CUGH CUI CUMA CUPC CUR CURN CURR CUTP CUZ CVR CVRV DCT DEE DEP DES DFR "
    "DFRI DFRP DGC DGE DLC DLE DOE DPT DRS DTE DTR DTS DTUP DTX EBB EBE EBM ECG ECS ECSC EDCT EDG EDX EHA EHC "
    "EHCU EHCV EMB EMD EMM EMMP EMP EMPB EMPC EMPF EMPH EMPM EMPT EMPU EMPV EMR EMV EMX ENC ENF EOH EOHV EPR "
    "EPRX EPT EPX EQC ESE ESR ESRC ESS ESV ETA EXC EXL EXLC EXLS FACJ FAF FAIJ FCT FCTA FCTI FEM FNC FPF GCSP "
    "GCSS GRF GSA GSAP HAB HCC HCD HCM HCU HEPA HEPD HEV HEVE HEVM HEVP HEVV HEVX HIN HLB HMP HMT HOE HOEX HSL "
    "HVA IDD INA INC IND INE INER INEX INS IPF IPFB IPFR ITT JFP LGJ LIB LIP LIV LQD LQE MAI MAM MAQ MAQA MAQP "
    "MAQX MAT MBC MBCD MCH MCP MGL MLC MLQ MSI MSP MSPA MSPE MSPG MTB MTRA MVA MVF MVFP MVI MVM NAC NDC NDCH "
    "NDCI NGP NOC NOM NPS NRP NTU NVN NVNV NVP NVS OCP OCPC OCPI OFI OFX OGR OHA OHAC OHAV OID OIDI ORD OSA PAF "
    "PAFD PAFM PCD PCR PCRR PCU PDP PFE PFEV PGC PGD PGH PIN PLM PLT PLX PMAC PMAP PMAV PMO PMOR PMQ PMR PMTG "
    "POHA POHC POL PORA PORC PORE PORP PPD PRO PROT PSL PSLC PSLE PSLF PTU PUC PUCR RDC RED REE REL RFM RFP RFPC "
    "RIS RLP RMR RMRI RMU RQU RQUI RQUZ RRU RSI SAC SACX SAI SAIL SBC SCE SEC SER SNV SOL SPE SPEP SPEV SPL SPV "
    "SPVX SSL STP SUC TCJ TCO TCT TCU TET TEVC TIM TIN TJE TMA TMB TMBC TNM TPE TPP TPZ TRA TRC TRCP TRF TRFI "
    "TRR TTR TUJ UOM UOP USJ UTJ VAC VACL VACT VCF VCT VEP VGS VGSD VRH VSV VSVV VSY WAD WDUM WQBS ZON";

}  // namespace

std::map<std::string_view, RelationManager>& relationManagers() {
    // The keys of every thread's map are views of these strings, so the vector must stay unchanged
    // while a map is in use.
    static const std::vector<std::string> codes = split(suiteTables, ' ');
    thread_local std::map<std::string_view, RelationManager> managers;
    if (managers.empty())
        for (const std::string& code : codes) managers[code];
    return managers;
}

OpenTables::OpenTables(std::string_view codes) {
    for (const std::string& code : split(codes, ' ')) {
        const auto found = relationManagers().find(code);
        // Thrown before any count is raised: a constructor that throws gets no destructor call, so
        // raised counts would stay raised.
        if (found == relationManagers().end()) throw std::logic_error("The suite has no table " + code);
        managers_.push_back(&found->second);
    }
    // A code given twice is counted twice here and released twice by the destructor.
    for (RelationManager* manager : managers_) ++manager->opened;
}

OpenTables::~OpenTables() {
    for (RelationManager* manager : managers_) --manager->opened;
}

}  // namespace convenios
