// Zqrb:SlcEMPNVNV: the period's novelties of the employee in EMPV, read-only.
#include "shell/procedure_window.h"
#include "shell/statements.h"
#include "ui/browse.h"

namespace convenios {
namespace {

// Lists the novelties with no update buttons, for the employee the caller left in EMPV and the
// period held in GLO. CNV is displayed but never looked up here, so the caller must also have left
// it on the convenio. opened() completes what the layout shows: the employee's name from the
// master and the browse.
class EmployeeNovelties : public ProcedureWindow {
public:
    EmployeeNovelties()
        : ProcedureWindow({"Zqrb:SlcEMPNVNV", "CNV MLQ NVNV CPT EMP CPTV PRO MLC EMPV", {"?Close", "?Help"}}) {}

private:
    Control layout() override {
        return Window("Novedades por Empleado Convenio",
            Row("Convenio :", Display(GLO.CONVENIO), Display(CNV.DESCRIPCION, "@s30")),
            Sheet(Tab("Por Empleado",
                Row("Empleado :", Display(EMPV.EMPLEADO), Display(NOMBRE).named("?LOC:NOMBRE"),
                    "Período :", Display(GLO.ANO), Display(GLO.MES), Display(GLO.PRD)),
                List("?Browse:1",
                    {
                        {"Concepto", NVNV.CONCEPTO},
                        {"Descripcion", CPT.DESCRIPCION},
                        {"Horas", NVNV.HORAS, "@n9.2"},
                        {"Valor", NVNV.VALOR, "@n13.2"},
                        {"Cantidad", NVNV.CANTIDAD, "@n11.2"},
                        {"Consecutivo", NVNV.NVNVCNS},
                        {"Convenio", NVNV.CONVENIO},
                        {"Año", NVNV.ANO},
                        {"Mes", NVNV.MES},
                        {"Periodo", NVNV.PERIODO},
                        {"Empleado", NVNV.EMPLEADO},
                    })
                    .withTip("Consultando Liquidación del Periodo"))),
            Buttons(HelpButton(), CloseButton()));
    }

    void opened() override {
        EMP.lookup(EMPV.EMPLEADO);
        NOMBRE = EMP.fullName();
        // Both conditions are needed: the period alone would list every employee's novelties, the
        // employee alone those of other periods. The text is fixed when the window opens.
        browse_.emplace(*this, NVNV,
            Browse::Definition{.filter = periodCondition() + " AND  EMPLEADO = " + FNSQLFMT(EMPV.EMPLEADO),
                .orders = {{"CONCEPTO", "CONVENIO"}},
                .prepareRow = [] { CPT.lookup(NVNV.CONCEPTO); }});
    }

    String<40> NOMBRE;
    // Built in opened() rather than with the object, since its filter needs the employee and the
    // period.
    std::optional<Browse> browse_;
};

const Export exported("Zqrb:SlcEMPNVNV", Export::Window, Zqrb::SlcEMPNVNV);

}  // namespace

void Zqrb::SlcEMPNVNV() {
    EmployeeNovelties().run();
}

}  // namespace convenios
