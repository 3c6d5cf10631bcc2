/*
 * Tells the splitting of a row into gross value and taxes as trace text; it reads rows, lines and
 * accounts and changes none of them. The one state kept between calls is the account of the line
 * last read: the constructor sets it, and each entry lookup prints it and then replaces it, so
 * lookups must be reported in the order in which rows are worked. Several methods leave at once
 * when the trace is off, before they build their texts.
 */
#include "billing/decomposition_trace.h"

#include "billing/line_index.h"
#include "billing/result_queues.h"

namespace convenios {
namespace {

// QLMCH must hold at least one line, since the index is its size less one. An entry that was found
// guarantees that.
const QlmchRow& lastLine() {
    return QLMCH[QLMCH.size() - 1];
}

// The flags follow the routine's own table: one for each of its kinds, read from the line through
// the kind's member pointer, so a kind added to a routine shows here without a change.
std::string comparison(const TaxRoutine& routine, const QlmlcRow& row, const QlmchRow& line, bool withRate) {
    std::string flags;
    for (const TaxRoutine::Kind& kind : routine.kinds) flags += Trace::text(" QLMCH:", kind.name, " ", line.*kind.tag);
    if (withRate) flags += Trace::text(" QLMCH:TARICA ", line.TARICA);
    return Trace::text(line.IDTERCERO, " REFERNCIA ", line.REFERENCIA1, " LOC:MLCTERCEROREF ", row.IDTERCERO,
        row.REFERENCIA1, " VALOR ", line.VALOR, " QLMCH:ESTADO ", line.ESTADO, flags, " CUENTA ", line.CUENTA,
        " QLMCH:MCPCNS ", line.MCPCNS, " QLMLC:MCPCNS ", row.MCPCNS);
}

}  // namespace

DecompositionTrace::DecompositionTrace(Trace& trace, const Chart& chart)
    : trace_(trace), fixed_(chart.fixed), NIT(companyNit()) {
    if (!on()) return;
    // QLMCH is sorted by now, so the order of loading must be read from each line's loader number.
    // With >= the later line wins among equals: loaders 0, 2, 1, 2 leave the account of the fourth
    // line. An empty queue leaves the account empty.
    Byte loader = 0;
    for (const QlmchRow& line : QLMCH)
        if (line.loader >= loader) std::tie(loader, lastAccount_) = std::tie(line.loader, line.CUENTA);
}

void DecompositionTrace::rowBegins(const QlmlcRow& row) {
    trace_.GrabarTraza("* QLMLC:CONVENIO = ", row.CONVENIO, " QLMLC:CPTCNV = ", row.CPTCNV,
        " QLMLC:CONCEPTO = ", row.CONCEPTO, " QLMLC:IDTERCERO = ", row.IDTERCERO);
    trace_(" --ANTES DE VER QMLC QLMLC:MCPCNS  QLMLC:MCPCNS ", row.MCPCNS, " CONCEPTO ", row.CPTCNV, " QMLC:VALOR ",
        row.VALOR);
}

void DecompositionTrace::entryLookedUp(const QlmlcRow& row, bool found) {
    // Printed before the update below, so a row shows the account left by the row before it: after
    // an unknown entry, the next row shows none.
    trace_(" ANTES QLMLC:NROASIENTO ", row.NROASIENTO, " QLMLC:MCPCNS ", row.MCPCNS, " QLMCH:CUENTA ", lastAccount_,
        " QLMLC:CONCEPTO ", row.CONCEPTO);
    // This is the account of the queue's last line, whichever line the entry itself has.
    lastAccount_ = found ? lastLine().CUENTA.c_str() : "";
}

void DecompositionTrace::routineOfRow(const char* routine, const QlmlcRow& row) const {
    trace_(" --", routine, " QLMLC:NROASIENTO ", row.NROASIENTO, " QLMLC:IDTERCERO ", row.IDTERCERO, " QLMLC:CONCEPTO ",
        row.CONCEPTO, " LOC:NIT ", NIT);
}

void DecompositionTrace::grossLine(const QlmlcRow& row, const QlmchRow& line) const {
    if (!on()) return;
    const std::string state = Trace::text(" QLMCH:ESTADO ", line.ESTADO, " QLMLC:CONCEPTO ", row.CONCEPTO,
        " QLMLC:IDTERCERO ", row.IDTERCERO, " LOC:NIT ", NIT);
    trace_(" --DESPUES QLMLC:NROASIENTO ", row.NROASIENTO, " QLMCH:MCPCNS ", line.MCPCNS, state, accountOf(line));
    trace_(state, " LOC:VR_BRUTO ", row.VR_BRUTO);
}

void DecompositionTrace::classifying(const QlmlcRow& row, const QlmchRow& line, const QlvgsdRow* account) const {
    if (!on()) return;
    trace_(" DESPUES PUT QLMLC:NROASIENTO ", row.NROASIENTO, " QLMCH:MCPCNS ", line.MCPCNS, " QLMLC:CONCEPTO ",
        row.CONCEPTO);
    const std::string values =
        Trace::text(" QLMLC:VALOR ", row.VALOR, " QLMCH:TIPO ", line.TIPO, " QLMLC:CONCEPTO ", row.CONCEPTO);
    trace_(" QLMCH:CUENTA ", line.CUENTA, values);
    // A line whose account has no role comes with a null account, and this text is left out.
    if (account) trace_(" QLMCH:CUENTA ", line.CUENTA, " QLVGSD:IDVARIABLE ", account->IDVARIABLE, values);
}

void DecompositionTrace::classified(const QlmlcRow& row, const QlvgsdRow& account) const {
    trace_("* QLVGSD:IDENTIFICADOR = ", account.IDENTIFICADOR, " QLVGSD:IDVARIABLE = ", account.IDVARIABLE,
        " LOC:VR_BRUTO = ", row.VR_BRUTO, " LOC:VR_IVA = ", row.VR_IVA, " QLMLC:CONCEPTO ", row.CONCEPTO);
}

// The routine's opening picks the text, and an opening other than these two writes nothing. The
// rate is shown just for a routine that takes RETICA. The last-line form needs a line in QLMCH.
void DecompositionTrace::taxBegins(const TaxRoutine& routine, const QlmlcRow& row) const {
    if (!on()) return;
    if (routine.opening == TaxRoutine::Opening::Row) routineOfRow(routine.name, row);
    if (routine.opening == TaxRoutine::Opening::LastLine)
        trace_(" ---", routine.name, " ", comparison(routine, row, lastLine(), routine.takes(&QlmchRow::RETICA)));
}

void DecompositionTrace::taxLine(
    const TaxRoutine& routine, const QlmlcRow& row, const QlmchRow& line, bool ownKind) const {
    // Candidates of the row are told when voucher, third party and reference all match, whatever
    // their kind.
    if (routine.candidates == TaxRoutine::Candidates::OfTheRow && sameDocument(row, line))
        trace_(" --VLRIVA QLMLC:NROASIENTO ", row.NROASIENTO, " QLMCH:MCPCNS ", line.MCPCNS, " QLMCH:ESTADO ",
            line.ESTADO, " QLMCH:EST_IVA ", line.EST_IVA, " QLMCH:VALOR ", line.VALOR, " QLMLC:IDTERCERO ",
            row.IDTERCERO, " LOC:NIT ", NIT, accountOf(line));
    // Where a routine looks for its own kind, the lines of other kinds are passed over in silence.
    if (routine.candidates != TaxRoutine::Candidates::OwnKind || !ownKind) return;
    // The two concepts are shown for a consumption-tax line (HIPOCONS 1) and left out for the
    // rest.
    const std::string concepts =
        line.HIPOCONS == 1 ? Trace::text(" QLMLC:CONCEPTO ", row.CONCEPTO, " QLMCH:CPTCONVENIO ", line.CPTCONVENIO)
                           : "";
    trace_("TERCERO ", comparison(routine, row, line, false), concepts, accountOf(line));
}

void DecompositionTrace::rowEnds(const QlmlcRow& row) const {
    if (!on()) return;
    trace_(" --DESPUES DE VER QMLC QLMLC:MCPCNS  QLMLC:MCPCNS ", row.MCPCNS, " CONCEPTO ", row.CPTCNV, " QMLC:VALOR ",
        row.VALOR, " LOC:VR_IVA ", row.VR_IVA, " LOC:VR_BRUTO ", row.VR_BRUTO);
    trace_(" LOC:VR_REGSIMP ", row.VR_REGSIMP, " LOC:VR_REGCOMU ", row.VR_REGCOMU, " LOC:TR_RETICA ", row.TR_RETICA,
        " LOC:VR_RETICA ", row.VR_RETICA, " LOC:VR_EST_PROH ", row.VR_EST_PROH, " LOC:VR_EST_PROD ", row.VR_EST_PROD,
        " LOC:VR_EST_PROA ", row.VR_EST_PROA, " LOC:VR_EST_PROP ", row.VR_EST_PROP,
        fixed_ ? Trace::text(" LOC:VR_EST_PROE ", row.VR_EST_PROE) : "");
}

}  // namespace convenios
