// Zqrb:RptCompMLC_MLQ: what was billed for each employee beside what the payroll paid, and the difference.
#include "billing/comparison_totals.h"
#include "reports/procedure_report.h"
#include "shell/run_log.h"

namespace convenios {
namespace {

// A copy of what GLO holds for one employee after its break value is worked out. The globals are
// overwritten by the next employee, and the list has to be sorted before printing.
struct ComparedEmployee {
    std::string EMPLEADO, RPMTO, breakKey, NOMBRE, CAMRPMTO, DESCPMTO;
    ComparisonTotals::Totals totals;
};

// Runs in two passes: byBreakValue works out the break of every employee and sorts them, then
// printEmployee puts each one back into EMP, GLO and the amount members and prints it. The layout
// and the export columns are tied to those same variables, so they must be set before a detail is
// printed.
class ComparisonReport : public ProcedureReport {
public:
    ComparisonReport()
        : ProcedureReport({"Zqrb:RptCompMLC_MLQ", "CAD EMP MLC MLQ VSV",
              "#REPORT,AT(365,1646,7813,8531),PAPER(PAPER:LETTER)#DETAIL,AT(,,,219)"}) {
        setTitle("Comparación Convenio - Nomina");
    }

private:
    bool prepare() override {
        // Both conditions come from the launcher window. Opened without it, the statements would
        // end in a bare WHERE or AND.
        if (isBlank(GLO.WHERE_MLC) || isBlank(GLO.WHERE_MLQ)) {
            message("Elija primero la nómina y el convenio en la ventana Reporte Comparativo.", "Atencion",
                MessageIcon::Exclamation);
            return false;
        }
        trace_ = Trace::switchedBy(LEERVSV("Zqrb:RptMLC_MLQDebug", "Visualizar Wzap:TipoLiq", "Numerica", "0"));
        // Built here and not with the report, because its constructor already queries the groups
        // in CAD and needs the trace switch. body() relies on it, so it may run only after this
        // method has returned true.
        totals_.emplace(trace_);
        // The order of these columns is also that of the line written in printEmployee; change
        // both together.
        offerExport("Report the VSV",
            {{"CAMRPMTO", "@S20", GLO.CAMRPMTO}, {"DESCPMTO", "@S20", GLO.DESCPMTO}, {"RPMTO", "@S20", GLO.RPMTO},
                {"EMPLEADO", "@s20", EMP.EMPLEADO}, {"NOMBRE", "@S20", GLO.APENMB}, {"VALOR MLC", "@n-20.2", VALORMLC},
                {"VALOR MLQ", "@n-20.2", VALORMLQ}, {"DIFERENCIA", "@n10.2", DIFERENCIA}});
        return true;
    }

    // Shared by the detail line, with Number, and the break total, with Sum, so that the totals
    // stand right under the amounts they add up.
    Line withAmounts(Line line, decltype(Sum) item) {
        line.insert(line.end(), {item(4413, 1100, VALORMLC, "@n-13.2"), item(5563, 1100, VALORMLQ, "@n-13.2"),
                                    item(6713, 1100, DIFERENCIA, "@n-15.2")});
        return line;
    }

    ReportLayout layout() override {
        Band header;
        // Without a chosen criterion there is no break value to show, and the header band stays
        // empty.
        if (std::ranges::any_of(GLO.QCL, &QclRow::chosen))
            header =
                Band{{Text(0, GLO.CAMRPMTO, "@s20"), Text(1600, GLO.DESCPMTO, "@s50"), Text(5563, GLO.RPMTO, "@s20")}}
                    .bold()
                    .spaced(100)
                    .high(200);
        // The last value of the break is the window's check for a new page at each break.
        return {.pageHeader = pageHeader({"Reporte de Comparación Convenio - Nomina", "", "Ref - Zqrb:RptCompMLC_MLQ"},
                    {{}, {Text(0, "Convenio :").bold(), Text(750, MLC.CONVENIO)}}),
            .columnTitles =
                Band{{Text(200, "Empleado"), Text(1600, "Nombre y Apellido"), Title(4413, 1100, "Base Convenio"),
                         Title(5563, 1100, "Base Nomina"), Title(6713, 1100, "Diferencia")}}
                    .bold()
                    .ruledAbove()
                    .ruledBelow(),
            .breaks = {{GLO.breakKey, header,
                Band{withAmounts({Text(1600, "Total "), Text(2000, GLO.RPMTO, "@s20")}, Sum)}.bold().ruledAbove().high(
                    219),
                GLO.SALTO != 0}},
            .detail = {withAmounts({Text(200, EMP.EMPLEADO), Text(1600, GLO.APENMB)}, Number)}};
    }

    void body() override { ProcesarComparativo(); }

    void ProcesarComparativo() {
        const std::uintmax_t logged = startLog();
        // The page header names the convenio even when nothing was billed.
        MLC.record() = {.CONVENIO = GLO.CONVENIO};
        // Both sides fill the same QEMP, so an employee found on one side only is still printed:
        // 500 billed and nothing paid gives a difference of 500.
        totals_->BuscarEmpleadosMLC();
        totals_->BuscarEmpleadosMLQ();
        trace_("");
        trace_(" **** INICIA LECTURA EMP RECORDS(QEMP) ", std::to_string(totals_->QEMP.size()), "****************");
        for (const ComparedEmployee& employee : byBreakValue()) printEmployee(employee);
        MostrarBitacora(logged);
    }

    static std::uintmax_t startLog() {
        return startRunLog("Para el reporte Zqrb:RptCompMLC_MLQ Comparativo Nomina y Facturación ",
            " " + trim(format(timeOfDay(), "@t3")));
    }

    // QEMP is ordered by employee code and the sort is stable, so within one break the employees
    // stay in code order.
    std::vector<ComparedEmployee> byBreakValue() {
        // This is the one criterion whose column does not name its table.
        const Binding employeeCriterion("Empleado", EMP.EMPLEADO);
        std::vector<ComparedEmployee> employees;
        for (const auto& [code, totals] : totals_->QEMP) {
            EMP.lookup(code);
            GLO.APENMB = EMP.fullName();
            showProgress(GLO.APENMB);
            // Works on the employee just looked up, so it has to follow EMP.lookup; the break
            // fields are copied from GLO straight after it.
            WQBR::DISRMPTO();
            employees.push_back({code, GLO.RPMTO, GLO.breakKey, clip(GLO.APENMB), GLO.CAMRPMTO, GLO.DESCPMTO, totals});
        }
        // By the break's printed text; its values only part two breaks that print alike.
        std::ranges::stable_sort(employees, {},
            [](const ComparedEmployee& employee) { return std::tie(employee.RPMTO, employee.breakKey); });
        return employees;
    }

    void printEmployee(const ComparedEmployee& employee) {
        showProgress(employee.NOMBRE);
        // Puts back what byBreakValue saved, since by now EMP and GLO hold the last employee of
        // the first pass.
        std::tie(EMP.EMPLEADO, GLO.RPMTO, GLO.breakKey, GLO.APENMB, GLO.CAMRPMTO, GLO.DESCPMTO) =
            std::tie(employee.EMPLEADO, employee.RPMTO, employee.breakKey, employee.NOMBRE, employee.CAMRPMTO,
                employee.DESCPMTO);
        VALORMLC = employee.totals.VALORMLC;
        VALORMLQ = employee.totals.VALORMLQ;
        // Subtracted as decimals and not from the two Reals above, so 0.1 + 0.2 billed against 0.3
        // paid leaves exactly 0 and no rounding remainder.
        DIFERENCIA = employee.totals.VALORMLC - employee.totals.VALORMLQ;
        trace_(" -----IMPRIMIENDO EMPLEADO ", EMP.EMPLEADO, " NOMBRE ", GLO.APENMB, " LOC:VALORMLQ ", VALORMLQ,
            " LOC:VALORMLC ", VALORMLC, " DIFERENCIA ", DIFERENCIA);
        report().printDetail();
        AgregarFilaExportacion();
        if (writesFile())
            writeLine(
                {GLO.CAMRPMTO, GLO.DESCPMTO, GLO.RPMTO, EMP.EMPLEADO, GLO.APENMB, VALORMLC, VALORMLQ, DIFERENCIA});
    }

    Trace trace_{false};
    std::optional<ComparisonTotals> totals_;
    // Members and not locals, because the layout and the export columns are tied to them.
    Real VALORMLC = 0, VALORMLQ = 0, DIFERENCIA = 0;
};

const Export exported("Zqrb:RptCompMLC_MLQ", Export::Report, Zqrb::RptCompMLC_MLQ);

}  // namespace

void Zqrb::RptCompMLC_MLQ() {
    ComparisonReport().run();
}

}  // namespace convenios
