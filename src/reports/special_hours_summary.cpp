// Wqrb:RptCompNmMLCEspRes: hours and value per division, group, cost centre and trade.
#include "reports/hours_report.h"

namespace convenios {
namespace {

/// A concept that the group lacks counts as nothing, but its row still prints.
Real weighIn(const CString<5>& group, Real amount) {
    // The lookup must come first, because weighSigned works from the record that it leaves in CAD.
    return CAD.lookup(group, MLC.CONCEPTO) ? weighSigned(amount, CAD) : 0;
}

// Has no detail band: each row only feeds the sums, which print once for each run of rows with the
// same group key. The key, the names and the amounts must therefore be set before printDetail is
// called.
class SpecialHoursSummary : public HoursReport {
public:
    SpecialHoursSummary()
        : HoursReport(
              "Wqrb:RptCompNmMLCEspRes", "#REPORT,AT(260,1198,7969,9135),PAPER(PAPER:LETTER)#DETAIL,AT(,,,104)") {
        setTitle("Distribucion de Horas Especial Resumido");
    }

private:
    bool prepare() override {
        // Left empty, it makes ProcesarMovimiento take the values unweighed.
        costGroup_ = LEERVSV("Zqrb:AgrupCosto", "Agrupacion de costos", "Alfanumerica");
        return true;
    }

    ReportLayout layout() override {
        // The column titles are added to the break value's header, so they print again with each
        // new break value.
        Band header = breakValueHeader(2115, 4146);
        header.lines.push_back({Text(0, "REMISION"), Text(1500, "CENTRO DE COSTO"), Text(3600, "OFICIO"),
            Title(5700, 900, "NRO. HORAS"), Title(6700, 1269, "VALOR")});
        return {.pageHeader = specialHeader("Ref - Wqrb:RptCompNmMLCEspRes", firstStart_, firstEnd_),
            .breaks = {{GLO.breakKey, std::move(header).bold().spaced(160).ruledBelow()},
                {groupKey_, {},
                    Band{{Text(0, group_), Text(1500, costCentre_, "@s30"), Text(3600, trade_, "@s30"),
                             Sum(5700, 900, amounts.HORAS, "@n-10.2"), Sum(6700, 1269, amounts.DEVENGA, "@n-15.2")}}
                        .high(170)}}};
    }

    void body() override {
        // A concept marked for any convenio is left out for all of them.
        RecorrerMovimiento(movementStatement(
            "MLC.CONCEPTO NOT IN (SELECT CONCEPTO FROM CVRV WHERE VARIABLE_ IN (" + FNSQLFMT("Qrb:NoImprimir") + "))"));
        writeLine({group_, costCentre_, trade_, {amounts.DEVENGA, "@n015.2"}, {amounts.HORAS, "@n015.2"}});
    }

    void ProcesarMovimiento() override {
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) return;
        // True only for the first row that may be seen. The page header thus shows the dates of
        // that row's calendar, even when the selection spans several.
        if (!std::exchange(dated_, true)) {
            CPV.lookup(MLC.CONVENIO, MLC.ANO, MLC.MES, MLC.PERIODO);
            std::tie(firstStart_, firstEnd_) = std::tie(CPV.F_INI, CPV.F_FIN);
        }
        nameRow();
        showProgress(GLO.APENMB);
        describeGroup();
        CPT.lookup(MLC.CONCEPTO);
        // Hours and value are weighed by different groups, so each call reads CAD anew. Hours use
        // the report's group when grouping is on, the value uses the cost group, and without a
        // group the movement's own figure stands.
        amounts.HORAS = GLO.IND_AGRUPA == 1 ? weighIn(GLO.AGRUP_CPT_D, MLC.HORAS) : MLC.HORAS;
        amounts.DEVENGA = costGroup_.empty() ? MLC.VALOR : weighIn(costGroup_, MLC.VALOR);
        // Refreshes GLO.breakKey, on which the outer break depends, so it has to run before the
        // row is printed.
        WQBR::DISRMPTO();
        report().printDetail();
        // The two zeros stand where SpecialHours writes the deduction and the net, so that the
        // line keeps its six columns.
        if (writesFile()) writeLine({GLO.CPT_D, CPT.DESCRIPCION, amounts.HORAS, amounts.DEVENGA, Long{0}, Long{0}});
    }

    // Upper case makes codes that differ only in case share one total.
    void describeGroup() {
        // Kept apart, so that group 1 with cost centre 23 is not summed with group 12 and cost centre 3.
        groupKey_ = upper(join({MLC.DIVISION, MLC.GRUPO, MLC.CCOSTO, MLC.OFICIO}, "\n"));
        group_ = MLC.GRUPO;
        CCO.lookup(MLC.CCOSTO);
        costCentre_ = CCO.DESCRIPCION;
        OFI.lookup(MLC.OFICIO);
        trade_ = OFI.DESCRIPCION;
    }

    String<20> costGroup_;
    std::string groupKey_;
    String<30> group_;
    String<50> costCentre_, trade_;
    bool dated_ = false;
    Date firstStart_, firstEnd_;
};

const Export exported("Wqrb:RptCompNmMLCEspRes", Export::Report, Wqrb::RptCompNmMLCEspRes);

}  // namespace

void Wqrb::RptCompNmMLCEspRes() {
    SpecialHoursSummary().run();
}

}  // namespace convenios
