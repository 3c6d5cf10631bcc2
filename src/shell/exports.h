// The module's exported procedures. One that has a window or prints a report leaves its outcome in GlobalResponse.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/number.h"
#include "runtime/text.h"

namespace convenios {

/// GCPV: a billing period, without its convenio.
struct PeriodGroup {
    CString<5> ANO;
    CString<3> MES, PERIODO;

    bool complete() const { return !isBlank(ANO) && !isBlank(MES) && !isBlank(PERIODO); }
};

// Queries and classification
namespace Wqrb {
void Mnu();
void SlcMLC();
void LiqMLCcptv();
void WinCla();
void FrmQCL();
}  // namespace Wqrb
namespace xWqrb {
void LiqMGL();
}
namespace WQBR {
void DISRMPTO();
}

// Liquidation and closing
namespace Wqrb {
void winSlcCnv();
void LiqCNV();
void LiqEMPV();
void DelMLC();
void LiqMLC();
void LiqMGLE();
void CierreCNV();
void CierreCNV_ori();
}  // namespace Wqrb
namespace Zqrb {
void LiqPRO();
void frmMLC();
void SlcEMPNVNV();
void WinActEMPV();
}  // namespace Zqrb
namespace WQRB {
void TIPOLIQ(std::string_view mode = {});
}
void OLIQUIDACNV();

// Hours reports and exports
namespace Wqrb {
void WinDisHoras();
void RptCompNmMLC();
void RptCompNmCptMLC();
void RptResuNmMLC();
void RptCompClMLC();
void RptResuClMLC();
void RptCompNmMLCEsp();
void RptCompNmMLCEspRes();
void ExpDisHrsMLC();
}  // namespace Wqrb
namespace Zqrb {
void WinExpExcel();
}

// Supply billing and the payroll comparison
namespace ZQRB {
void CREARQ(Byte decompose = 0, Byte trace = 0);
void CREARQ1(Byte decompose = 0, Byte trace = 0);
}  // namespace ZQRB
namespace Zqrb {
void RptCompSumMLC();
void RptCompSumMLCe();
void RptCompSumMLCMan();
void RptCompSumMLC_KVDRX();
void WinCompMLC_MLQ();
void RptCompMLC_MLQ();
}  // namespace Zqrb

// Invoices and their support
namespace Wqrb {
void WinFacMLC();
void WinFacImpForm();
void winSlcCnvForm();
void WinSoporte();
}  // namespace Wqrb
namespace Zqrb {
void SlcCNVF();
void WinFacImp();
void RptSoporte();
}  // namespace Zqrb

// Novelties
namespace Zqrb {
void WndNVNV();
void BrwNVNV();
void FrmNVNV();
void WinGenNVNV();
void WinCPVa(PeriodGroup& period);
}  // namespace Zqrb

/// Enters a procedure in the table by which a host starts it. Each procedure's file defines one.
struct Export {
    enum Kind { Window, Report, Computation };

    /// A procedure that has parameters is entered as a lambda that passes empty ones.
    Export(std::string_view name, Kind kind, void (*procedure)());

    std::string_view name;
    Kind kind;
    void (*procedure)();
};

/// By upper-cased name.
const std::map<std::string, const Export*>& exportedProcedures();
/// Letter case does not count. Null when there is no such procedure.
const Export* findExport(std::string_view name);

/// Starts a procedure on behalf of a user, whose group and company are read afresh. The user is told of any error.
/// `prepare`, if given, runs first and may call the start off.
void startProcedure(const Export& exported, std::string_view user, const std::function<bool()>& prepare = {});

}  // namespace convenios
