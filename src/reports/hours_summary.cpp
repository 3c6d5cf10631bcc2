// Wqrb:RptResuNmMLC: the hours distribution as running sums per employee or per concept.
#include "reports/hours_report.h"

namespace convenios {
namespace {

class HoursSummary : public HoursReport {
public:
    HoursSummary()
        : HoursReport("Wqrb:RptResuNmMLC", "#REPORT,AT(365,1875,7813,8354),PAPER(PAPER:LETTER)#DETAIL,AT(,,,135)") {
        setTitle("Distribucion de Horas Resumido");
    }

private:
    Line sums() {
        return {Sum(4000, 780, amounts.HORAS, "@n-11.2"), Sum(4823, 945, amounts.DEVENGA, "@n-13"),
            Sum(5813, 975, amounts.DEDUCE, "@n-13"), Sum(6833, 980, amounts.NETO, "@n-13")};
    }

    ReportLayout layout() override {
        const bool countHidden = GLO.TIPO_INFOR != "Completo" && sameText(GLO.TIP_PR, "Normal");
        const Line count =
            countHidden ? Line{} : Line{Text(2450, "Nro. Empleados :"), Text(3469, employeeCount).current()};
        return {.pageHeader = pageHeader(
                    {"Distribucion de Horas  ", "Resumido Normal", "Ref - Wqrb:RptResuNmMLC"}, selectionLines()),
            .columnTitles = Band{{Title(4823, 945, "Devengados"), Title(5813, 975, "Deduciones")},
                {Title(4000, 780, "Horas"), Title(4823, 945, "Valor"), Title(5813, 975, "Valor"),
                    Title(6833, 980, "Neto")}}
                                .bold()
                                .ruledAbove()
                                .ruledBelow(),
            .breaks = {{MLC.CONVENIO, convenioHeader(),
                           Band{Line{Text(0, "Total por Convenio :"), Text(1302, MLC.CONVENIO)} + count + sums()}
                               .bold()
                               .ruledAbove()
                               .high(219)},
                breakValue(breakValueHeader(1885, 3604),
                    Band{Line{Text(1469, "Total "), Text(2177, GLO.RPMTO)} + sums()}.bold().high(219)),
                {groupCode_}},
            .detail = {Line{Text(333, groupCode_, "@s12"), Text(1469, groupName_, "@s35")} + sums()}};
    }

    void body() override { RecorrerMovimiento(); }

    void ProcesarMovimiento() override {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        nameRow();
        if (!takeAmounts()) return;
        groupCode_ = byEmployee_ ? GLO.E_D.c_str() : GLO.CPT_D.c_str();
        groupName_ = byEmployee_ ? GLO.APENMB.c_str() : CPT.DESCRIPCION.c_str();
        report().printDetail();
        if (writesFile())
            writeLine({GLO.RPMTO, GLO.DESCPMTO, amounts.HORAS, amounts.DEVENGA, amounts.DEDUCE, amounts.NETO});
    }

    const bool byEmployee_ = sameText(GLO.POR, "Empleado");
    /// The whole code, so that two employees who share its first twelve characters are not summed as one.
    CString<21> groupCode_;
    CString<41> groupName_;
};

const Export exported("Wqrb:RptResuNmMLC", Export::Report, Wqrb::RptResuNmMLC);

}  // namespace

void Wqrb::RptResuNmMLC() {
    HoursSummary().run();
}

}  // namespace convenios
