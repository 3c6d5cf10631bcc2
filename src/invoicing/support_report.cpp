// Zqrb:RptSoporte: the billing support, with the employees, hours, value and VAT of each concept.
#include "invoicing/support_queue.h"
#include "reports/procedure_report.h"
#include "shell/statements.h"

namespace convenios {
namespace {

/// The variable is in hundredths of a percent: 1900 is 19 %.
Real vatPercent() {
    const Real percent =
        toNumber(LEERVSV("Zqbr:IvaSoporte", "Porcentaje Iva para el soporte Facturación", "Alfanumerica", "160")) / 100;
    return percent > 0 ? percent : 1.9;
}

/// Where a column of numbers stands.
struct Place {
    int x, width;

    Item title(const char* text) const { return Title(x, width, text); }
    Item number(Variable value, Picture picture) const { return Number(x, width, value, picture); }
    Item sum(Variable value, Picture picture) const { return Sum(x, width, value, picture); }
};

constexpr int descriptionAt = 720;
constexpr Place base{2800, 850}, employees{3690, 760}, hours{4490, 640}, factor{5170, 540}, value{5750, 1000},
    vatRate{6790, 380}, vat{7200, 779};

class SupportReport : public ProcedureReport {
public:
    SupportReport()
        : ProcedureReport({"Zqrb:RptSoporte", "VSV MLC EMP CAD CNV CPT CVRV",
              "#REPORT,AT(250,1281,7979,9448),PAPER(PAPER:LETTER)#DETAIL,AT(,,,271)"}) {
        setTitle("Soporte de Facturación");
    }

private:
    bool prepare() override {
        PORC_IVA = vatPercent();
        offerExport("Soporte de Facturación",
            {{"CONVENIO", "@S20", QSOP.CONVENIO}, {"DESCONV", "@S20", QSOP.DESCONV}, {"ANO", "@S20", QSOP.ANO},
                {"MES", "@S20", QSOP.MES}, {"PERIODO", "@S20", QSOP.PERIODO}, {"CAMPORMPTO", "@S20", QSOP.CAMPORMPTO},
                {"RMPTO", "@S20", QSOP.RMPTO}, {"DESCRMPTO", "@S20", QSOP.DESCRMPTO},
                {"CONCEPTO", "@S20", QSOP.CONCEPTO}, {"DESCRIPCION", "@S20", QSOP.DESCRIPCION},
                {"BASE", "@n18.2", QSOP.BASE}, {"NROEMP", "@n6", QSOP.NROEMP}, {"HORAS", "@n10.2", QSOP.HORAS},
                {"FACTOR", "@n6.2", QSOP.FACTOR}, {"VALOR", "@n18.2", QSOP.VALOR}, {"IVA", "@n5.2", QSOP.IVA},
                {"VALORIVA", "@n18", QSOP.VALORIVA}});
        return true;
    }

    ReportLayout layout() override {
        return {.pageHeader = pageHeader({"SOPORTE FACTURACION", "", "Ref - Zqrb:RptSoporte", "Dunvarel"}),
            .columnTitles = columnTitles(),
            .breaks = {{QSOP.LLAVE, periodHeader(),
                           total(Text(descriptionAt, "TOTAL POR NOMINA :"), Text(2050, QSOP.CONVENIO))
                               .ruledAbove()
                               .high(220)},
                {QSOP.breakKey, breakValueHeader(),
                    total(Text(descriptionAt, "TOTAL"), Text(1200, QSOP.RMPTO)).high(220), GLO.SALTO != 0}},
            .detail = detail()};
    }

    static Band columnTitles() {
        const auto vatTitle = [](Place place, const char* text) { return place.title(GLO.IMPIVA != 0 ? text : ""); };
        return Band{{employees.title("NRO."), vatTitle(vat, "VALOR")},
            {Text(0, "CONCEPTO"), Text(descriptionAt, "DESCRIPCION"), base.title("BASE"), employees.title("EMPLEADOS"),
                hours.title("HORAS"), factor.title("FACTOR"), value.title("VALOR"), vatTitle(vatRate, "IVA"),
                vatTitle(vat, "IVA")}}
            .bold()
            .ruledAbove()
            .ruledBelow();
    }

    Band periodHeader() {
        return Band{{Text(0, "NOMINA :"), Text(descriptionAt, QSOP.CONVENIO), Text(2050, QSOP.DESCONV),
                        Text(5560, "AÑO :"), Text(5950, QSOP.ANO), Text(6400, "MES :"), Text(6780, QSOP.MES),
                        Text(7120, "PERIODO :"), Text(7790, QSOP.PERIODO)}}
            .bold()
            .spaced(180)
            .high(200)
            .ruledBelow();
    }

    Band breakValueHeader() {
        if (std::ranges::none_of(GLO.QCL, &QclRow::chosen)) return {};
        return Band{{Text(0, QSOP.CAMPORMPTO).wrapped(), Text(2050, QSOP.RMPTO).bold().wrapped(),
                        Text(3300, QSOP.DESCRMPTO).bold().wrapped()}}
            .spaced(40)
            .high(220);
    }

    Band detail() {
        return Band{
            {Text(0, QSOP.CONCEPTO, "@s5"), Text(descriptionAt, QSOP.DESCRIPCION), base.number(QSOP.BASE, "@n18"),
                employees.number(QSOP.NROEMP, "@n5"), hours.number(QSOP.HORAS, "@n10.2"),
                factor.number(QSOP.FACTOR, "@n6.2"), value.number(QSOP.VALOR, "@n18"),
                vatRate.number(QSOP.IVA, "@n5.2B"), vat.number(QSOP.VALORIVA, "@n14")},
            {value.number(QSOP.VALORIMP, "@n18.2").sized(6.5)}}
            .spaced(45);
    }

    Band total(Item label, Item group) {
        return Band{
            {std::move(label), std::move(group), value.sum(QSOP.VALORIMP, "@n20"), vat.sum(QSOP.VALORIVA, "@n16")}}
            .bold();
    }

    void body() override { ArmarSoporte(); }

    void ArmarSoporte() {
        for (Rows rows = reportRows(MLC, wholeMovementStatement()); rows.next(); display()) ProcesarSoporte();
        ImprimirSoporte();
        QSOP.free();
    }

    void ProcesarSoporte() {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        nameRow();
        const auto amounts = weighByChosenGroup();
        if (!amounts) return;
        showProgress(GLO.APENMB);
        WQBR::DISRMPTO();
        AcumularSoporte(QSOP, *amounts, printsNet_());
    }

    void ImprimirSoporte() {
        for (QsopRow& entry : QSOP) {
            entry.settle(GLO.IMPIVA != 0 ? PORC_IVA : 0);
            QSOP.buffer() = entry;
            report().printDetail();
            if (writesFile()) GrabarLineaSoporte();
            AgregarFilaExportacion();
            display();
        }
    }

    /// The numbers are not grouped, since their commas would split them into several fields.
    void GrabarLineaSoporte() {
        writeLine({QSOP.CONVENIO, QSOP.DESCONV, QSOP.ANO, QSOP.MES, QSOP.PERIODO, QSOP.RMPTO, QSOP.DESCRMPTO,
            QSOP.CONCEPTO, QSOP.DESCRIPCION, {QSOP.BASE, "@n_18"}, {QSOP.NROEMP, "@n_6"}, {QSOP.HORAS, "@n_8.2"},
            {QSOP.FACTOR, "@n_6.2"}, {QSOP.VALOR, "@n_18"}, {QSOP.IVA, "@n_8.2"}, {QSOP.VALORIVA, "@n_18"}});
    }

    Queue<QsopRow> QSOP;
    NetSwitch printsNet_;
    Real PORC_IVA = 0;
};

const Export exported("Zqrb:RptSoporte", Export::Report, Zqrb::RptSoporte);

}  // namespace

void Zqrb::RptSoporte() {
    SupportReport().run();
}

}  // namespace convenios
