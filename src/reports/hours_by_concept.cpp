// Wqrb:RptCompNmCptMLC: the hours distribution employee by employee under each concept.
#include "reports/hours_report.h"

namespace convenios {
namespace {

class HoursByConcept : public HoursReport {
public:
    HoursByConcept()
        : HoursReport("Wqrb:RptCompNmCptMLC", "#REPORT,AT(375,1927,7813,8313),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)",
              "", "Geración de Reportes") {
        setTitle("Distribucion de Horas por Concepto");
    }

private:
    bool prepare() override {
        offerExport("Reporte de Facturacion ",
            {{"CONVENIO", "@s12", MLC.CONVENIO}, {"DESCRIPCION", "@s30", CNV.DESCRIPCION},
                {"CAMRPMTO", "@S20", GLO.CAMRPMTO}, {"RPMTO", "@S20", GLO.RPMTO}, {"DESCPMTO", "@S20", GLO.DESCPMTO},
                {"CONCEPTO", "@S20", GLO.CPT_D}, {"DESCRIPCION", "@s60", CPT.DESCRIPCION},
                {"EMPLEADO", "@S20", GLO.E_D}, {"NOMBRE", "@S20", GLO.APENMB}, {"HORAS", "@n-10.2", amounts.HORAS},
                {"DEVENGADOS", "@n-15.2", amounts.DEVENGA}, {"DEDUCCIONES", "@n-15.2", amounts.DEDUCE}});
        return true;
    }

    Line figures(decltype(Sum) item) {
        return {item(4604, 760, amounts.HORAS, "@n-9.2"), item(5479, 830, amounts.DEVENGA, "@n-11"),
            item(6354, 830, amounts.DEDUCE, "@n-11")};
    }

    ReportLayout layout() override {
        return {
            .pageHeader = pageHeader(
                {"Distribucion de Horas por Concepto", "Completo Normal", "Ref -Wqrb:RptCompNmCpt"}, selectionLines()),
            .columnTitles = Band{{Title(5479, 830, "Devengados"), Title(6354, 830, "Deduciones")},
                {Text(271, "Empleado"), Title(4604, 760, "Horas"), Title(5479, 830, "Valor"),
                    Title(6354, 830, "Valor")}}
                                .bold()
                                .ruledAbove()
                                .ruledBelow(),
            .breaks = {{MLC.CONVENIO, convenioHeader("Convenio : "),
                           Band{Line{Text(0, "Total por Convenio :"), Text(1385, MLC.CONVENIO)} + figures(Sum)}
                               .bold()
                               .ruledAbove()
                               .high(219)},
                breakValue(breakValueHeader(1656, 3135),
                    Band{Line{Text(219, "Total "), Text(656, GLO.RPMTO)} + figures(Sum)}.bold().high(219)),
                {GLO.CPT_D,
                    Band{{Text(271, "Concepto :"), Text(958, GLO.CPT_D), Text(1448, CPT.DESCRIPCION)}}.bold().spaced(
                        60),
                    Band{Line{Text(271, "Total Concepto"), Text(1385, CPT.DESCRIPCION)} + figures(Sum)}.bold().high(
                        219)}},
            .detail = {Line{Text(271, GLO.E_D), Text(1385, GLO.APENMB)} + figures(Number)}};
    }

    void body() override {
        RecorrerMovimiento();
        writeLine(
            {GLO.E_D, GLO.APENMB, {amounts.HORAS, "@n015.2"}, {amounts.DEVENGA, "@n015"}, {amounts.DEDUCE, "@n015"}});
    }

    void ProcesarMovimiento() override {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        nameRow();
        if (!takeAmounts()) return;
        report().printDetail();
        AgregarFilaExportacion();
        if (writesFile()) writeLine({GLO.E_D, GLO.APENMB, amounts.HORAS, amounts.DEVENGA, amounts.DEDUCE});
    }
};

const Export exported("Wqrb:RptCompNmCptMLC", Export::Report, Wqrb::RptCompNmCptMLC);

}  // namespace

void Wqrb::RptCompNmCptMLC() {
    HoursByConcept().run();
}

}  // namespace convenios
