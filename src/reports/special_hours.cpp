// Wqrb:RptCompNmMLCEsp: the hours distribution as a delivery note per employee, with the trade's hour values.
#include "reports/hours_report.h"
#include "runtime/record.h"

namespace convenios {
namespace {

// Prints a detail line for each movement row that may be seen and has amounts, under a header for
// each employee. The header is laid out from members that describeEmployee fills, so that must
// happen before the row is printed.
class SpecialHours : public HoursReport {
public:
    SpecialHours()
        : HoursReport("Wqrb:RptCompNmMLCEsp", "#REPORT,AT(260,1198,7969,9135),PAPER(PAPER:LETTER)#DETAIL,AT(,,,219)",
              "EMPV OSA WDUM") {
        setTitle("Distribucion de Horas Especial");
    }

private:
    bool prepare() override {
        // The count covers the whole selection, so the number of employees in the header is the
        // same for each of them. The filter follows AND directly and so must hold a condition.
        const std::string statement =
            "SELECT COUNT(DISTINCT(MLC.EMPLEADO)) FROM MLC,EMP WHERE MLC.EMPLEADO = EMP.EMPLEADO AND " +
            clip(GLO.FILTRADO);
        for (Rows count = countOrStop(WDUM, statement, "COUNT MLC"); count.next();)
            selectedEmployees_ = static_cast<Long>(toNumber(WDUM.C1));
        // Only the first two characters of the setting are compared: "O" turns the trade's values
        // on, "OSA" does not.
        usesTradeSalaries_ =
            sameText(left(LEERVSV("Zqrb:BusSalOSA", "Buscar salarios del OSA", "Alfanumerica"), 2), "O");
        // The setting is a percentage: 125 becomes 1.25.
        overtimeFactor_ = toNumber(LEERVSV("Zqrb:FactHExtra", "Factor de la hora extra", "Alfanumerica")) / 100;
        return true;
    }

    // Takes the function that makes the items, Sum for totals or Number for the detail, so that
    // both share the same positions and pictures and line up.
    Line figures(decltype(Sum) item) {
        return {item(4300, 900, amounts.HORAS, "@n-10.2"), item(5300, 1300, amounts.DEVENGA, "@n-15.2"),
            item(6700, 1269, amounts.DEDUCE, "@n-13.2")};
    }

    Band employeeHeader() {
        return Band{{Text(0, "Remision :").bold(), Text(750, convenio_), Text(5300, "Nro. Empleados :").bold(),
                        Number(6700, 1269, selectedEmployees_, "@n4")},
            {Text(0, "Empleado :").bold(), Text(750, GLO.E_D), Text(1900, GLO.APENMB).bold(),
                Text(5300, "Cedula :").bold(), Text(6700, EMP.DOCTO_IDENT).rightAligned(1269)},
            {Text(0, "Oficio :").bold(), Text(750, trade_), Text(5300, "Vlr. Hora Ord. :").bold(),
                Number(6700, 1269, ordinaryHour_, "@n10")},
            {Text(0, "C. Costos:").bold(), Text(750, costCentre_), Text(5300, "Vlr. Hora Ext:").bold(),
                Number(6700, 1269, overtimeHour_, "@n10.2")},
            {},
            {Text(0, "Concepto").bold(), Text(750, "Descripcion").bold(), Title(4300, 900, "Horas").bold(),
                Title(5300, 1300, "Devengados").bold(), Title(6700, 1269, "Deduciones").bold()}}
            .spaced(160)
            .ruledBelow();
    }

    // The breaks run from the outermost in: the convenio, which has no bands of its own, then the
    // break value with its total, then the employee with header and sums.
    ReportLayout layout() override {
        return {.pageHeader = specialHeader("Ref - Wqrb:RptCompNmMLCEsp", calendarStart, calendarEnd),
            .breaks = {{MLC.CONVENIO},
                breakValue(breakValueHeader(2115, 4146),
                    Band{Line{Text(0, "Total "), Text(750, GLO.RPMTO)} + figures(Sum)}.bold().spaced(60).high(219)),
                {GLO.E_D, employeeHeader(), Band{figures(Sum)}.bold().ruledAbove()}},
            .detail = {Line{Text(0, GLO.CPT_D), Text(750, CPT.DESCRIPCION, "@s30")} + figures(Number)}};
    }

    void body() override {
        // Bound before the walk and until body returns, so the name loc:salario follows
        // hourlyRate_ as describeEmployee renews it for each employee.
        const Binding salary("loc:salario", hourlyRate_);
        RecorrerMovimiento();
        const Picture filled = "@n015.2";
        writeLine(
            {GLO.CPT_D, CPT.DESCRIPCION, {amounts.HORAS, filled}, {amounts.DEVENGA, filled}, {amounts.DEDUCE, filled}});
    }

    void ProcesarMovimiento() override {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        nameRow();
        // An empty optional differs from any pair, so the first row is described too. After that
        // the lookups are repeated only when the convenio or the employee changes, even if
        // takeAmounts skips the row.
        if (described_ != std::pair<std::string, std::string>(MLC.CONVENIO, MLC.EMPLEADO)) describeEmployee();
        if (!takeAmounts()) return;
        report().printDetail();
        if (writesFile())
            writeLine({GLO.CPT_D, CPT.DESCRIPCION, amounts.HORAS, amounts.DEVENGA, amounts.DEDUCE, amounts.NETO});
    }

    void describeEmployee() {
        described_ = {MLC.CONVENIO, MLC.EMPLEADO};
        convenio_ = MLC.CONVENIO + " " + CNV.DESCRIPCION;
        EMPV.lookup(MLC.EMPLEADO, MLC.CONVENIO);
        TNM.lookup(EMPV.TIPO_NOM);
        // On a nonzero result HSL is emptied, so that nothing left in it by an earlier employee
        // goes into the hourly value.
        if (O_CNSHSL() != 0) HSL.clear();
        hourlyRate_ = hourlyValue(EMPV.FACTOR);
        OFI.lookup(EMPV.OFICIO);
        trade_ = EMPV.OFICIO + " " + OFI.DESCRIPCION;
        CCO.lookup(EMPV.CCOSTO);
        costCentre_ = EMPV.CCOSTO + " " + CCO.DESCRIPCION;
        // Comes last because it moves OFI and TNM to the records of EMP; the rate and the trade's
        // description must already have been taken from those of EMPV.
        valueHours();
    }

    /// From the trade in the employee's own record, not the one in the convenio.
    void valueHours() {
        // Reset first, so that an employee without values shows zeros and not the hours of the one
        // before.
        ordinaryHour_ = overtimeHour_ = 0;
        if (!usesTradeSalaries_) return;
        OFI.lookup(EMP.OFICIO);
        // The union relation is part of the key only when the trade says that its salary depends
        // on it; otherwise the second key is empty.
        OSA.lookup(EMP.OFICIO, sameText(OFI.CAMPO_SALARIO, "Rel_SINDICAL") ? EMP.REL_SINDICAL.c_str() : "");
        // Without an overtime value both hours stay at zero, the ordinary one too.
        if (OSA.VALOR_EXTRA <= 0) return;
        TNM.lookup(EMP.TIPO_NOM);
        ordinaryHour_ = divideOrZero(OSA.VALOR_ORDINARIO, TNM.FACTOR1) * overtimeFactor_;
        // A monthly 240000 with a factor of 240 gives 1000 an hour; a factor of zero gives zero.
        overtimeHour_ = divideOrZero(OSA.VALOR_EXTRA, TNM.FACTOR1);
    }

    Long selectedEmployees_ = 0;
    bool usesTradeSalaries_ = false;
    Real overtimeFactor_ = 0;
    /// The convenio and employee that the header's values belong to.
    std::optional<std::pair<std::string, std::string>> described_;
    String<50> convenio_, trade_, costCentre_;
    Real hourlyRate_ = 0, ordinaryHour_ = 0, overtimeHour_ = 0;
};

const Export exported("Wqrb:RptCompNmMLCEsp", Export::Report, Wqrb::RptCompNmMLCEsp);

}  // namespace

void Wqrb::RptCompNmMLCEsp() {
    SpecialHours().run();
}

}  // namespace convenios
