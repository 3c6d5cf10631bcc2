// Wqrb:RptCompNmMLC: the hours distribution concept by concept under each employee.
#include "reports/hours_report.h"
#include "shell/statements.h"

namespace convenios {
namespace {

class HoursByEmployee : public HoursReport {
public:
    HoursByEmployee()
        : HoursReport("Wqrb:RptCompNmMLC", "#REPORT,AT(365,1885,7813,8292),PAPER(PAPER:LETTER)#DETAIL,AT(,,,219)",
              "EMPH EMPM EMPV VAC CPTV") {
        setTitle("Distribucion de Horas por Empleado");
    }

private:
    bool prepare() override {
        companyConcept_ = LEERVSV("Zqbr:CptoNit", "Concepto por Nit", "Alfanumerica");
        offerExport("Report the VSV",
            {{"CONVENIO", "@s12", MLC.CONVENIO}, {"DESCRIPCION", "@s30", CNV.DESCRIPCION},
                {"CAMRPMTO", "@S20", GLO.CAMRPMTO}, {"RPMTO", "@S20", GLO.RPMTO}, {"DESCPMTO", "@S20", GLO.DESCPMTO},
                {"EMPLEADO", "@S20", GLO.E_D}, {"NOMBRE", "@S20", GLO.APENMB}, {"SALARIO", "@n10.2", salary_},
                {"F_ANTIGUEDAD", "@d6.", EMPV.F_ANTIGUEDAD}, {"OFI_DESCRIPCION", "@s150", OFI.DESCRIPCION},
                {"F_RETIRO", "@d6.", EMPV.F_RETIRO}, {"CONCEPTO", "@S20", GLO.CPT_D},
                {"DESCRIPCION", "@s60", CPT.DESCRIPCION}, {"BASE", "@n10.2", MLC.BASE},
                {"POR_BASE", "@n10.2", MLC.POR_BASE}, {"HORAS", "@n-10.2", amounts.HORAS},
                {"DEVENGADO", "@n-15.2", amounts.DEVENGA}, {"DEDUCCIONES", "@n-15.2", amounts.DEDUCE},
                {"VALOR FACTURADO", "@n14.2", billed_}});
        return true;
    }

    Line figures(decltype(Sum) item) {
        return {item(4458, 600, amounts.HORAS, "@n-10.2"), item(5094, 880, amounts.DEVENGA, "@n-15.2"),
            item(6010, 760, amounts.DEDUCE, "@n-13.2"), item(6802, 1011, billed_, "@n-15.2")};
    }

    ReportLayout layout() override {
        return {.pageHeader =
                    pageHeader({"Distribucion de Horas por Empleado", "Completo Normal", "Ref - Wqrb:RptCompNmMLC"},
                        selectionLines("    Desde                Hasta", "Periodo Facturado :")),
            .columnTitles = Band{{Text(240, "Empleado :"), Title(5094, 880, "Devengados"), Title(6802, 1011, "Valor")},
                {Text(240, "Concepto"), Text(860, "Descripcion"), Title(2823, 900, "Base"), Title(3760, 660, "%"),
                    Title(4458, 600, "Horas"), Title(5094, 880, "Valor"), Title(6010, 760, "Deducciones"),
                    Title(6802, 1011, "Facturado")}}
                                .bold()
                                .ruledAbove()
                                .ruledBelow(),
            .breaks = {{MLC.CONVENIO, convenioHeader(),
                           Band{Line{Text(0, "Nro. Empleados :"), Text(1000, employeeCount, "@n4").current(),
                                    Text(1750, "Total por Convenio :"), Text(2950, MLC.CONVENIO)} +
                                figures(Sum)}
                               .bold()
                               .ruledAbove()
                               .high(219)},
                breakValue(breakValueHeader(2115, 4146),
                    Band{Line{Text(219, "Total "), Text(656, GLO.RPMTO)} + figures(Sum)}.bold().high(219)),
                {GLO.E_D,
                    Band{{Text(240, GLO.E_D).bold(), Text(1052, GLO.APENMB).bold(), Text(4458, "Cargo"),
                             Text(4900, OFI.DESCRIPCION, "@s40")},
                        {Text(1052, "Salario Mes :"), Text(1800, salary_, "@n14"), Text(2823, "Antiguedad"),
                            Text(3500, EMPV.F_ANTIGUEDAD), Text(4458, "Retiro"), Text(4900, EMPV.F_RETIRO)}}
                        .spaced(60),
                    Band{Line{Text(656, "Total Empleado "), Text(1650, GLO.APENMB)} + figures(Sum)}.bold().high(219)}},
            .detail = {Line{Text(292, GLO.CPT_D), Text(656, CPT.DESCRIPCION, "@s30"),
                           Number(2823, 900, MLC.BASE, "@n15.2"), Number(3760, 660, MLC.POR_BASE, "@n10.2")} +
                       figures(Number)}};
    }

    void body() override {
        RecorrerMovimiento();
        const Picture filled = "@n015.2";
        writeLine({GLO.CPT_D, CPT.DESCRIPCION, {lastBase_, filled}, {amounts.HORAS, filled}, {amounts.DEVENGA, filled},
            {amounts.DEDUCE, filled}, {billed_, filled}, {lastShare_, filled}});
    }

    void ProcesarMovimiento() override {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        nameRow();
        // A read by key is a round trip to a server: the convenio's employees' salaries are read at once.
        if (std::exchange(readAheadFor_, MLC.CONVENIO) != MLC.CONVENIO)
            EMPV.readAhead("SELECT * FROM EMPV WHERE CONVENIO = " + FNSQLFMT(MLC.CONVENIO));
        // Worked out once for each employee of a convenio, whose rows come together.
        if (EMPV.EMPLEADO != MLC.EMPLEADO || EMPV.CONVENIO != MLC.CONVENIO || EMPV.EMPLEADO.empty()) {
            EMPV.lookup(MLC.EMPLEADO, MLC.CONVENIO);
            TNM.lookup(EMPV.TIPO_NOM);
            salary_ = divideOrZero(EMPV.SALARIO, TNM.FACTOR3 * TNM.FACTOR2) * TNM.FACTOR1 * O_FACTOR(EMPV.FACTOR);
        }
        printRow();
    }

    void convenioEnded(const MlcRecord& lastRow) override { MovimientoEmpresa(lastRow); }

    /// The rows that the convenio liquidates to the company itself, of the last period only.
    void MovimientoEmpresa(const MlcRecord& last) {
        if (companyConcept_.empty() || VARCPTVGEN(last.CONVENIO, companyConcept_, "QRB:TipoLiqTer") != "E") return;
        const std::string statement =
            "SELECT * FROM MLC  WHERE  MLC.EMPLEADO = " + FNSQLFMT(GLO.NIT) +
            " AND  MLC.CONVENIO = " + FNSQLFMT(last.CONVENIO) + " AND  MLC.ANO = " + FNSQLFMT(last.ANO) +
            " AND  MLC.MES = " + FNSQLFMT(last.MES) + " AND  MLC.PERIODO = " + FNSQLFMT(last.PERIODO) +
            " AND  MLC.CONCEPTO = " + FNSQLFMT(companyConcept_);
        for (Rows rows = reportRows(MLC, statement); rows.next();) {
            GLO.CPT_D = MLC.CONCEPTO;
            GLO.E_D = clip(GLO.NIT);
            GLO.APENMB = clip(GLO.EMPRESA);
            salary_ = 0;
            EMPV.clear();
            printRow();
        }
    }

    void printRow() {
        lastBase_ = MLC.BASE;
        lastShare_ = MLC.POR_BASE;
        if (!takeAmounts()) return;
        // Only now, since describing a break by trade leaves the employee's present one in OFI.
        OFI.lookup(EMPV.OFICIO);
        billed_ = printsNet_() ? amounts.NETO : Decimal<2>();
        report().printDetail();
        AgregarFilaExportacion();
        if (!writesFile()) return;
        static const Picture whole = "@N012", day = "@D6";
        writeLine({MLC.CONVENIO, CNV.DESCRIPCION, GLO.CAMRPMTO, GLO.DESCPMTO, GLO.RPMTO, GLO.E_D, GLO.APENMB,
            {salary_, whole}, {EMPV.F_ANTIGUEDAD, day}, OFI.DESCRIPCION, {EMPV.F_RETIRO, day}, GLO.CPT_D,
            CPT.DESCRIPCION, MLC.BASE, MLC.POR_BASE, amounts.HORAS, amounts.DEVENGA, amounts.DEDUCE, billed_});
    }

    NetSwitch printsNet_;
    /// The convenio whose employees in EMPV were read ahead.
    std::string readAheadFor_;
    String<4> companyConcept_;
    Decimal<2> billed_;
    Real salary_ = 0;
    /// Of the last row that the user may see, for the file's closing line.
    Real lastBase_ = 0, lastShare_ = 0;
};

const Export exported("Wqrb:RptCompNmMLC", Export::Report, Wqrb::RptCompNmMLC);

}  // namespace

void Wqrb::RptCompNmMLC() {
    HoursByEmployee().run();
}

}  // namespace convenios
