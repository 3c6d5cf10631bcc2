// Zqrb:RptCompSumMLC: the liquidated supplies by break value, convenio and concept.
#include "billing/supply_summary.h"

namespace convenios {
namespace {

// The column ends at 7813, the width given in the report's geometry.
constexpr int amountAt = 6613, amountWidth = 1200;

// Every value of the report is made here, so rows, concepts, convenios and the grand total line up
// and share one picture.
Item amount(Variable value) {
    return Number(amountAt, amountWidth, value, "@n-21.2");
}

// The base class runs the report; this class gives it the bands, the order of the rows and the
// classifier texts. Unlike the legalizations, it shows the billed value alone, without taxes.
class SuppliesByConcept : public SupplySummary {
public:
    SuppliesByConcept()
        : SupplySummary("Zqrb:RptCompSumMLC", "#REPORT,AT(365,1708,7813,8469),PAPER(PAPER:LETTER)#DETAIL,AT(,,,167)",
              "Zqrb:RptCompSumMLCdebug") {
        setTitle("Suministros por Conceptos");
    }

private:
    ReportLayout layout() override {
        // The period is centred on the page by equal margins of 1350: on a width of 7813 it has
        // 5113 and ends at 6463, short of the texts at amountAt.
        return {.pageHeader = pageHeader({.title = "Suministros por Conceptos",
                                             .subtitle = "",
                                             .reference = "Ref - Zqrb:RptCompSumMLC",
                                             .stamped = true},
                    {{}, {Text(0, "Agrupacion :"), Text(750, GLO.AGRUP_CPT_D, "@s4"),
                             Text(1350, periodLine).centred(width() - 2700), Text(amountAt, GLO.TIP_PR, "@s12"),
                             Text(amountAt + 600, GLO.TIPO_INFOR, "@s12")}}),
            .columnTitles = Band{{Text(240, "Tercero"), Text(1150, "Razon Social"), Text(4000, "Referencia"),
                                     Text(4900, "Detalle"), Title(amountAt, amountWidth, "Valor")}}
                                .bold()
                                .ruledAbove()
                                .ruledBelow()};
    }

    Bands bands() override {
        // One line serves as the heading over a concept's rows and as its entry in the closing
        // summary, so both keep the same columns.
        const Line conceptLine = {Text(120, QLCPTV.CPTCNV), Text(600, QLCPTV.DESCRIPCION), amount(QLCPTV.VALOR)};
        return {.convenio =
                    Band{{Text(0, QLCNV.CONVENIO).bold(), Text(1500, QLCNV.DESC).bold(), amount(QLCNV.VALOR).bold()},
                        billedPeriod(1500), {Text(1500, DSC_DEPTO)}, {Text(1500, DSC_AREA)}, {Text(1500, DSC_CCOSTO)}}
                        .spaced(120),
            .conceptHeading = Band{conceptLine}.bold().high(250),
            .movement =
                Band{{Text(240, QLMLC.IDTERCERO, "@s12"), Text(1150, RAZONSOCIAL, "@s40"),
                         Text(4000, QLMLC.REFERENCIA1, "@s10"), Text(4900, QLMLC.DETALLE, "@s20"), amount(QLMLC.VALOR)}}
                    .high(167),
            .total = Band{{Text(4900, "Total General ... "), amount(T_GENERAL)}}.bold().spaced(100).ruledAbove(),
            .conceptSummary = Band{conceptLine}.high(167)};
    }

    void build() override {
        // The 0 asks for no decomposition, as no tax column is printed here.
        ZQRB::CREARQ(0, trace.on());
        // The key follows the breaks from the outermost inward: break value, convenio, concept.
        // Rows of one group must be adjacent, or its heading would come more than once. The third
        // party only orders the rows within a concept.
        QLMLC.sort<By<&QlmlcRow::RMPTO, &QlmlcRow::CONVENIO, &QlmlcRow::CPTCNV, &QlmlcRow::IDTERCERO>>();
    }

    void CargarClasificadores() override {
        // Code and description are joined into a new text at once, so a result does not depend on
        // the record still being there after the next lookup.
        const auto described = [](std::string_view index) {
            const CcovRecord& classifier = BuscarClasificador(index);
            return classifier.CODIGO + " " + classifier.DESCRIPCION;
        };
        DSC_DEPTO = described("DEPTO");
        DSC_AREA = described("AREA");
        DSC_CCOSTO = described("CCOSTO");
    }

    CString<61> DSC_DEPTO, DSC_CCOSTO;
    CString<251> DSC_AREA;
};

const Export exported("Zqrb:RptCompSumMLC", Export::Report, Zqrb::RptCompSumMLC);

}  // namespace

// Each run has an object of its own, so no texts are carried over from the run before.
void Zqrb::RptCompSumMLC() {
    SuppliesByConcept().run();
}

}  // namespace convenios
