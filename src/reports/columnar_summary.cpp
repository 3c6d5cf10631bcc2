// Wqrb:RptResuClMLC: up to ten columns of a definition, totalled per break value and convenio.
#include "reports/columnar_report.h"

namespace convenios {
namespace {

class ColumnarSummary : public ColumnarReport {
public:
    ColumnarSummary()
        : ColumnarReport("Wqrb:RptResuClMLC",
              "#REPORT,AT(365,1917,13698,8323),PAPER(PAPER:USER,14500,11000)#DETAIL,AT(,,,146)", printedColumns,
              {3542, 4521, 5510, 6531, 7531, 8583, 9542, 10479, 11416, 12353, 13330}) {
        setTitle("Distribucion de Horas Resumido Columnario");
    }

private:
    bool prepare() override { return loadColumns(readColumnLinesByKey(), "Mas de 10 Columnas"); }

    ReportLayout layout() override {
        return {.pageHeader = pageHeader(
                    {"Distribucion de Horas ", "Resumido Columnario", "Ref - Wqrb:RptResuClMLC"}, selectionLines("")),
            .columnTitles = titles(),
            .breaks = {{MLC.CONVENIO, convenioHeader(),
                           Band{Line{Text(52, "Total por Convenio :"), Text(1344, MLC.CONVENIO)} + sums(),
                               {Text(52, "Nro. Empleados :"), Text(1344, employeeCount).current()}}
                               .bold()
                               .ruledAbove()},
                {GLO.breakKey, {}, Band{Line{Text(52, GLO.RPMTO), Text(1344, GLO.DESCPMTO)} + sums()}.high(170)}},
            .total = grandTotal()};
    }

    void body() override {
        RecorrerMovimiento();
        writeColumns({});
    }

    void ProcesarMovimiento() override {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        nameRow();
        if (printRow() && writesFile()) writeColumns({GLO.RPMTO, GLO.DESCPMTO});
    }
};

const Export exported("Wqrb:RptResuClMLC", Export::Report, Wqrb::RptResuClMLC);

}  // namespace

void Wqrb::RptResuClMLC() {
    ColumnarSummary().run();
}

}  // namespace convenios
