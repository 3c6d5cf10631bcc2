// Wqrb:RptCompClMLC: up to seventy columns of a definition per employee, ten of them on paper.
#include "reports/columnar_report.h"

namespace convenios {
namespace {

constexpr std::size_t mostColumns = 70;

/// An employee within a convenio and break value, described by the first of its rows.
struct QlcolRow {
    std::string CONVENIO, DESCCONV, RMPTO, breakKey, CAMPRMPTO, DESCRMPTO, EMPLEADO, APENMB, OFICIO;
    String<30> DESOFICIO;
    Real SALA = 0;
    std::array<Decimal<2>, mostColumns> VLRAGR = {};

    /// Looks an employee up within its break, whose values stay apart.
    using Key = By<&QlcolRow::CONVENIO, &QlcolRow::breakKey, &QlcolRow::EMPLEADO>;
    /// The printed text of the break orders the entries; its values only part two breaks that print alike.
    using Order = By<&QlcolRow::CONVENIO, &QlcolRow::RMPTO, &QlcolRow::breakKey, &QlcolRow::EMPLEADO>;
};

class ColumnarByEmployee : public ColumnarReport {
public:
    ColumnarByEmployee()
        : ColumnarReport("Wqrb:RptCompClMLC", "#REPORT,AT(365,1906,13010,6115),PAPER(PAPER:LEGAL)#DETAIL,AT(,,,125)",
              mostColumns, {4760, 5542, 6250, 7104, 7906, 8688, 9458, 10313, 11083, 11896, 12700}) {
        setTitle("Distribucion de Horas Completo Columnario");
    }

private:
    bool prepare() override {
        if (!loadColumns(readColumnLines(), "Mayor de 70 Columnas")) return false;
        ArmarExportacion();
        return true;
    }

    ReportLayout layout() override {
        return {.points = 7.5,
            .pageHeader = pageHeader(
                {"Distribucion de Horas ", "Completo Columnario", "Ref - Wqrb:RptCompClMLC", "NORVE  - Kelmar Ltda"},
                selectionLines()),
            .columnTitles = titles(),
            .breaks = {{MLC.CONVENIO, convenioHeader(),
                           Band{Line{Text(52, "Nro. Emp :"), Text(750, employeeCount).current(),
                                    Text(2021, "Total por Convenio :"), Text(3115, MLC.CONVENIO)} +
                                sums()}
                               .bold()
                               .ruledAbove()},
                breakValue(breakValueHeader(1656, 3135),
                    Band{Line{Text(219, "Total "), Text(750, GLO.RPMTO)} + sums()}.bold().high(200)),
                {GLO.E_D, {},
                    Band{Line{Text(73, GLO.E_D), Text(750, GLO.APENMB), Text(2021, MLC.OFICIO), Text(3115, trade_)} +
                         sums()}
                        .high(150)}},
            .total = grandTotal()};
    }

    void body() override {
        RecorrerMovimiento(columnarStatement());
        VolcarExportacion();
        // The closing line repeats the last entry.
        for (std::size_t column = 0; column < mostColumns; ++column) columns[column].VLRAGR = QLCOL.VLRAGR[column];
        writeColumns({}, {{QLCOL.empty() ? hourlySalary_ : QLCOL.SALA, "@n015.2"}});
    }

    void ProcesarMovimiento() override {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        nameRow();
        OFI.lookup(MLC.OFICIO);
        trade_ = OFI.DESCRIPCION;
        TNM.lookup(EMP.TIPO_NOM);
        if (O_CNSHSL() != 0) HSL.clear();
        hourlySalary_ = TNM.FACTOR3 > 0 ? divideOrZero(HSL.SALARIO, TNM.FACTOR3 * TNM.FACTOR2) : HSL.SALARIO;
        if (!printRow()) return;
        AcumularEmpleado();
        if (writesFile()) writeColumns({GLO.E_D, GLO.APENMB});
    }

    void AcumularEmpleado() {
        QlcolRow* entry = QLCOL.find<QlcolRow::Key>(MLC.CONVENIO, GLO.breakKey, MLC.EMPLEADO);
        if (!entry)
            entry = &QLCOL.add({MLC.CONVENIO, CNV.DESCRIPCION, GLO.RPMTO, GLO.breakKey, GLO.CAMRPMTO, GLO.DESCPMTO,
                MLC.EMPLEADO, clip(GLO.APENMB), MLC.OFICIO, trade_, hourlySalary_});
        for (std::size_t column = 0; column < mostColumns; ++column) entry->VLRAGR[column] += columns[column].VLRAGR;
    }

    void VolcarExportacion() {
        ArmarExportacion();
        QLCOL.sort<QlcolRow::Order>();
        for (std::size_t entry = 0; QLCOL.get(entry); ++entry) AgregarFilaExportacion();
    }

    void ArmarExportacion() {
        std::vector<ExportColumn> all = {{"CONVENIO", "@s12", QLCOL.CONVENIO}, {"DESCRIPCION", "@s30", QLCOL.DESCCONV},
            {"RPMTO", "@S255", QLCOL.RMPTO}, {"CAMPO RMPTO", "@S255", QLCOL.CAMPRMPTO},
            {"DESC. RMPTO", "@S255", QLCOL.DESCRMPTO}, {"EMPLEADO", "@S20", QLCOL.EMPLEADO},
            {"NOMBRE", "@S30", QLCOL.APENMB}, {"OFICIO", "@s20", QLCOL.OFICIO}, {"OFIDES", "@s30", QLCOL.DESOFICIO},
            {"SALARIO", "@n10.2", QLCOL.SALA}};
        for (std::size_t column = 0; column < mostColumns; ++column) {
            const String<15> heading = columns[column].PRMCOL + (QLCOL.empty() ? "" : " " + columns[column].SGDCOL);
            // The first twenty are whole numbers. The others keep their decimals, as numbers: taken as texts, the
            // workbook could not add them up.
            const char* picture = column >= 20 ? "@n14.2" : column == 10 || column >= 14 ? "@n14" : "@N14";
            all.push_back({heading, picture, QLCOL.VLRAGR[column]});
        }
        offerExport("Reporte columnario de Facturacion", std::move(all));
    }

    Queue<QlcolRow> QLCOL;
    /// The row's own. Describing a break by trade leaves the employee's present one in OFI.
    String<30> trade_;
    Real hourlySalary_ = 0;
};

const Export exported("Wqrb:RptCompClMLC", Export::Report, Wqrb::RptCompClMLC);

}  // namespace

void Wqrb::RptCompClMLC() {
    ColumnarByEmployee().run();
}

}  // namespace convenios
