/*
 * Runs one SQL statement for each kind of data and copies its records into module queues, with
 * codes upper-cased where they are to be matched. All go through load(), which calls back once for
 * each record while the table's own buffer holds it. GLO.FILTRADO must be set first, except for
 * the supply accounts, whose statement does not use it.
 */
#include "billing/loaders.h"

#include "billing/result_queues.h"
#include "shell/statements.h"
#include "suite/states.h"
#include "suite/support.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

template <class Take>
void load(FileManager& table, const std::string& statement, Trace& trace, const char* tracePrefix, Take take) {
    // Traced before it runs, so a rejected statement can still be read in the trace.
    trace.GrabarTraza(tracePrefix, statement);
    for (Rows rows = queryOrTell(table, clip(statement)); rows.next(); ui::display()) take();
}

// The join with MLC repeats a line for each row of its voucher, three times for three rows;
// DISTINCT brings it back to one.
std::string linesStatement(const LineLoader& loader) {
    return " SELECT DISTINCT MCH.* FROM MCH,MLC  WHERE  MCH.MCPCNS = MLC.MCPCNS AND  MCH.COMPANIA = " +
           FNSQLFMT(GLO.CIAUSR) + " AND " + (loader.creditsOnly ? " " + creditLine() + " AND " : "") +
           clip(GLO.FILTRADO) + " AND " + loader.accounts;
}

}  // namespace

void CargarTercerosMovimiento(Trace& trace) {
    const std::string statement =
        " SELECT DISTINCT PRO.* FROM PRO,MLC  WHERE  PRO.IDTERCERO = MLC.IDTERCERO AND " + clip(GLO.FILTRADO);
    load(PRO, statement, trace, "", [] {
        // DISTINCT compares whole records, so codes that differ only in case both arrive; the
        // first one is kept.
        if (!QLPRO.find<ByThirdParty>(upper(PRO.IDTERCERO))) upperCase(QLPRO.add(PRO).IDTERCERO);
    });
    QLPRO.sort<ByThirdParty>();
}

void CargarClasificadoresConvenio(Trace& trace) {
    const std::string statement =
        " SELECT DISTINCT CCOV.* FROM CCOV,MLC  WHERE CCOV.CONVENIO = MLC.CONVENIO AND " + clip(GLO.FILTRADO);
    load(CCOV, statement, trace, "", [] {
        QlccovRow& entry = QLCCOV.add({CCOV.record(), {}});
        upperCase(entry.CODIGO, entry.CONVENIO, entry.CODIGO_EQV, entry.POL_CONTABLE, entry.INDICETRC);
    });
    // The reports print a convenio's first classifier of an index, which must not depend on the engine.
    QLCCOV.sort<By<&QlccovRow::CODIGO>>();
}

void CargarMovimientoContable(const Chart& chart, Trace& trace) {
    Byte place = 0;
    for (const LineLoader& loader : chart.loaders) {
        load(MCH, linesStatement(loader), trace, loader.tracePrefix, [&] {
            QlmchRow& line = QLMCH.add({});
            // The third party and the reference stay as stored, as the trace shows them; they are matched upper-cased.
            static_cast<AccountingLine&>(line) = {upper(MCH.MCPCNS), upper(MCH.NROASIENTO), MCH.CUENTA, MCH.IDTERCERO,
                MCH.REFERENCIA1, MCH.CPTCONVENIO, MCH.TIPO, MCH.VALOR};
            line.loader = place;
            // The tag comes last, when the line already has its values and loader number.
            if (loader.tag) loader.tag(line, trace);
        });
        // Counted even when a loader selects nothing, so the number is the loader's position in
        // the chart, and a higher one means loaded later.
        ++place;
    }
}

void CargarCuentasSuministro(Trace& trace) {
    load(VGSD, " SELECT *  FROM VGSD WHERE " + supplyVariables() + " AND  " + flagIs("DATO", "S"), trace, "", [] {
        QlvgsdRow& entry = QLVGSD.add({VGSD.record(), 0, {}});
        upperCase(entry.IDENTIFICADOR, entry.IDVARIABLE);
    });
}

}  // namespace convenios
