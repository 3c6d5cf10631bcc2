/*
 * Splits each posted row of QLMLC into gross value, taxes and stamps, using the accounting lines
 * in QLMCH. DistribuirValores sorts the queues and takes the rows one by one: the gross lines come
 * first, then the tax routines of the chart in their order. Rows share the lines, and ESTADO 1
 * marks a line as used, so the order of the rows decides which of them gets an amount.
 * TotalizarConceptos then adds the finished rows up by concept, and so has to run afterwards, and
 * only once.
 */
#include "billing/decomposition.h"

#include "billing/decomposition_trace.h"
#include "billing/line_index.h"
#include "billing/result_queues.h"
#include "suite/states.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using ByAccount = By<&QlvgsdRow::IDENTIFICADOR>;

/// Works on the row's own value columns, which start at 0; its VALOR is the liquidated one until the end.
class Decomposition {
public:
    Decomposition(const Chart& chart, DecompositionTrace& trace) : chart_(chart), trace_(trace), index_(chart) {}

    void decompose(QlmlcRow& row) {
        trace_.rowBegins(row);
        CalcularFila(row);
        trace_.rowEnds(row);
        if (chart_.fixed)
            row.VR_EST_PROT = row.VR_EST_PROH + row.VR_EST_PROD + row.VR_EST_PROA + row.VR_EST_PROP + row.VR_EST_PROE;
        // Must come last, since the steps above read VALOR as the liquidated value. Gross 1000 and
        // VAT 190 give 1190; a row without gross lines has every column at 0 and ends with 0.
        row.VALOR = row.VR_IVA + row.VR_BRUTO + row.VR_HIPOCON + row.*chart_.alsoBilled;
    }

private:
    void CalcularFila(QlmlcRow& row) {
        LineIndex::Lines* const gross = index_.grossLines(row);
        trace_.entryLookedUp(row, gross != nullptr);
        if (!gross) return;
        CALCULA_VLRBRUTO(row, *gross);
        // Rows may share an entry by the thousand, and one used line does for a later row what all would.
        if (!trace_.on() && gross->size() > 1) gross->resize(1);
        // The trace tells of every line of a kind, and not just of those that match.
        const std::span<QlmchRow* const> lines = trace_.on() ? index_.all() : index_.taxLines(row);
        for (const TaxRoutine& routine : chart_.taxes) sumTax(routine, row, lines);
    }

    // A line already used gets only the check for the company's own number; it is classified just
    // for the first row that reaches it, even when its account is not in QLVGSD.
    void CALCULA_VLRBRUTO(QlmlcRow& row, const LineIndex::Lines& lines) {
        trace_.routineOfRow("CALCULA_VLRBRUTO", row);
        for (QlmchRow* line : lines) {
            if (row.IDTERCERO == NIT) row.VR_BRUTO = row.VALOR;
            trace_.grossLine(row, *line);
            if (std::exchange(line->ESTADO, 1) != 1) ClasificarCuentaSuministro(row, *line);
        }
    }

    void ClasificarCuentaSuministro(QlmlcRow& row, const QlmchRow& line) {
        const QlvgsdRow* const account = QLVGSD.find<ByAccount>(line.CUENTA);
        trace_.classifying(row, line, account);
        if (!account) return;
        const bool turnsCredits = account->IDVARIABLE == "CUE:SUMINISTROBRUTON";
        const bool gross = turnsCredits || account->IDVARIABLE == "CUE:SUMINISTROBRUTO";
        if (gross || (!chart_.fixed && account->IDVARIABLE == "CUE:SUMINISTROIVA")) {
            Real& value = gross ? row.VR_BRUTO : row.VR_IVA;
            // A negative row keeps its own amount and not that of the line: -500 stays -500.
            if (row.VALOR < 0) {
                value = row.VALOR;
                return;
            }
            // On an account that turns credits, a credit line of 300 counts as -300; on the plain
            // gross account it stays 300.
            value = turnsCredits && isCreditLine(line.TIPO) ? -line.VALOR : line.VALOR;
        }
        trace_.classified(row, *account);
    }

    void sumTax(const TaxRoutine& routine, QlmlcRow& row, std::span<QlmchRow* const> lines) {
        trace_.taxBegins(routine, row);
        for (QlmchRow* line : lines) {
            const auto kind = std::ranges::find_if(routine.kinds, [&](const auto& own) { return line->*own.tag == 1; });
            const bool ownKind = kind != routine.kinds.end();
            if (trace_.on()) trace_.taxLine(routine, row, *line, ownKind);
            // While tracing, the lines are those of the whole queue, so this test of the document
            // is what keeps foreign ones out of the sum.
            if (!ownKind || line->ESTADO == 1 || !sameDocument(row, *line)) continue;
            // Consumption tax also has to match the concept; a line of another concept stays
            // unused for the row it belongs to.
            if (line->HIPOCONS == 1 && !sameText(line->CPTCONVENIO, row.CONCEPTO)) continue;
            row.*kind->column += line->VALOR;
            if (line->RETICA == 1) row.TR_RETICA = line->TARICA;
            // Keeps the next row of the same document from adding the line again: with one line of
            // 40, the first row gets 40 and the second 0.
            line->ESTADO = 1;
        }
    }

    const Chart& chart_;
    DecompositionTrace& trace_;
    LineIndex index_;
    const std::string NIT = companyNit();
};

void AcumularValoresConcepto(const QlmlcRow& row) {
    using V = BillingValues;
    QlcptvRow* const sums = conceptOf(row);
    if (!sums) return;
    sums->VALOR += row.VALOR;
    // A value column missing from this list is never totalled by concept. TR_RETICA is left out
    // because it is a rate.
    for (const ValueColumn column : {&V::VR_BRUTO, &V::VR_IVA, &V::VR_RETFUENTE, &V::VR_HIPOCON, &V::VR_REGSIMP,
             &V::VR_REGCOMU, &V::VR_RETICA, &V::VR_EST_PROH, &V::VR_EST_PROD, &V::VR_EST_PROA, &V::VR_EST_PROP,
             &V::VR_EST_PROE, &V::VR_EST_PROT, &V::VR_REL_EST})
        sums->*column += row.*column;
}

}  // namespace

void DistribuirValores(const Chart& chart, Trace& trace) {
    // All three sorts precede the Decomposition, which makes its index on construction. QLVGSD is
    // sorted by the key it is searched with, and VALOR closes the key of QLMLC to settle which of
    // otherwise equal rows takes the lines first.
    QLVGSD.sort<ByAccount>();
    QLMCH.sort<By<&QlmchRow::NROASIENTO, &QlmchRow::loader, &QlmchRow::MCPCNS>>();
    QLMLC.sort<
        By<&QlmlcRow::CONVENIO, &QlmlcRow::CPTCNV, &QlmlcRow::IDTERCERO, &QlmlcRow::REFERENCIA1, &QlmlcRow::VALOR>>();
    DecompositionTrace steps(trace, chart);
    Decomposition decomposition(chart, steps);
    for (QlmlcRow& row : QLMLC) {
        if (isPosted(row)) decomposition.decompose(row);
        ui::display();
    }
}

void TotalizarConceptos() {
    for (const QlmlcRow& row : QLMLC)
        if (isPosted(row)) AcumularValoresConcepto(row);
}

}  // namespace convenios
