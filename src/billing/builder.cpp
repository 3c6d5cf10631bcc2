// ZQRB:CREARQ and ZQRB:CREARQ1: fill the module's result queues from the movement that GLO.FILTRADO selects.
#include "billing/break_value.h"
#include "billing/decomposition.h"
#include "billing/loaders.h"
#include "billing/result_queues.h"
#include "reports/concept_rules.h"
#include "shell/exports.h"
#include "shell/statements.h"
#include "suite/states.h"
#include "suite/support.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

// selectedRow and the functions that fill the queues read these columns by position, from C1 for
// CNS to C40 for CPT.TIPO, so a column added or moved here shifts the rest. The joins are inner: a
// row whose TERCERO is not in PRO is left out. GLO.FILTRADO and GLO.ORDEN must both have text, as
// each follows a keyword that cannot end the clause.
std::string supplyStatement() {
    return " SELECT  MLC.CNS,MLC.CONVENIO,MLC.ANO,MLC.MES,MLC.PERIODO,MLC.F_LIQ,"
           " CNV.DESCRIPCION,MLC.EMPLEADO,MLC.TERCERO,MLC.CPTCNV,"
           " CPTV.DESCRIPCION,MLC.REFERENCIA1,MLC.VALOR,MLC.IDTERCERO,"
           " MLC.DETALLE,MLC.FECHACTABLE,PRO.DIRECCION,PRO.TELEFONOS,"
           " MLC.CCOSTO,MLC.DPTO,MLC.AREA,MLC.OFICIO,MLC.GRUPO,"
           " MLC.SUBGRUPO,MLC.UBICACION,MLC.NIVEL,MLC.SECCION,MLC.SUC_CIA,"
           " MLC.DIVISION,MLC.SUBDIVISION,MLC.PROYECTO,MLC.CONCEPTO,"
           " PRO.RAZONSOCIAL,CPV.DESCRIPCION,CPV.MENSAJE,CPV.F_INI,"
           " CPV.F_FIN,MLC.NROASIENTO,MLC.MCPCNS,CPT.TIPO"
           " FROM MLC,PRO,CNV,CPTV,CPV,CPT WHERE "
           " MLC.CONVENIO = CNV.CONVENIO AND  MLC.TERCERO = PRO.IDTERCERO AND "
           " MLC.CONVENIO = CPTV.CONVENIO AND  MLC.CONCEPTO = CPTV.CONCEPTO AND  MLC.CPTCNV = CPTV.CPTCNV AND "
           " MLC.CONVENIO = CPV.CONVENIO AND  MLC.CONCEPTO = CPT.CONCEPTO AND "
           " MLC.ANO = CPV.ANO AND  MLC.MES = CPV.MES AND  MLC.PERIODO = CPV.PERIODO AND  " +
           printableConcepts() + " AND " + clip(GLO.FILTRADO) + " ORDER BY " + clip(GLO.ORDEN);
}

/// The row of that statement in WQBS, its codes upper-cased and clipped, as the accounting lines are matched to them.
/// A deduction's value is negative.
QlmlcRow selectedRow() {
    const WqbsRecord& in = WQBS;
    QlmlcRow row;
    // Only the part inherited from MlcRecord is filled. RMPTO stays blank until loadMovement works
    // it out from these codes.
    static_cast<MlcRecord&>(row) = {.CNS = upper(in.C1),
        .CONVENIO = upper(in.C2),
        .EMPLEADO = upper(in.C8),
        .TERCERO = upper(in.C9),
        .ANO = upper(in.C3),
        .MES = upper(in.C4),
        .PERIODO = upper(in.C5),
        .CPTCNV = upper(in.C10),
        .F_LIQ = Date::fromIso(in.C6),
        .VALOR = isBilledDeduction(in.C40) ? -toNumber(in.C13) : toNumber(in.C13),
        .CONCEPTO = upper(in.C32),
        .CCOSTO = upper(in.C19),
        .DPTO = upper(in.C20),
        .AREA = upper(in.C21),
        .OFICIO = upper(in.C22),
        .GRUPO = upper(in.C23),
        .SUBGRUPO = upper(in.C24),
        .UBICACION = upper(in.C25),
        .NIVEL = upper(in.C26),
        .SECCION = upper(in.C27),
        .SUC_CIA = upper(in.C28),
        .DIVISION = upper(in.C29),
        .SUBDIVISION = upper(in.C30),
        .PROYECTO = upper(in.C31),
        .MCPCNS = upper(in.C39),
        .NROASIENTO = upper(in.C38),
        .IDTERCERO = upper(clip(in.C14)),
        .REFERENCIA1 = upper(clip(in.C12)),
        .FECHACTABLE = Date::fromIso(in.C16),
        .DETALLE = in.C15};
    return row;
}

// A row is held once for each break value and CNS. The reference returned is to the row in the
// queue, which the caller needs because its own has been moved away.
const QlmlcRow& AgregarMovimiento(QlmlcRow row, const Trace& trace) {
    if (const QlmlcRow* known = QLMLC.find<By<&QlmlcRow::RMPTO, &QlmlcRow::CNS>>(row.RMPTO, row.CNS)) return *known;
    trace(" ADD QMLC QLMLC:MCPCNS  QLMLC:MCPCNS ", row.MCPCNS, " CONCEPTO ", row.CPTCNV, " QMLC:VALOR ", row.VALOR,
        " WQBS:C13 ", WQBS.C13, " WQBS:C40 ", WQBS.C40, " WQBS:C13 ", WQBS.C13);
    return QLMLC.add(std::move(row));
}

// The first row of a concept within a break creates the entry and names it from WQBS, so WQBS must
// still hold the row being added.
void AcumularConcepto(const QlmlcRow& row, Real value) {
    QlcptvRow* entry = conceptOf(row);
    if (!entry) {
        entry = &QLCPTV.add({});
        std::tie(entry->RMPTO, entry->CONVENIO, entry->CONCEPTO, entry->CPTCNV) =
            std::tie(row.RMPTO, row.CONVENIO, row.CONCEPTO, row.CPTCNV);
        entry->DESCRIPCION = WQBS.C11;
    }
    entry->VALOR += value;
}

void AcumularConvenio(const QlmlcRow& row, Real value) {
    QlcnvRow* entry = convenioOf(row);
    if (!entry) {
        entry = &QLCNV.add({});
        entry->RMPTO = row.RMPTO;
        entry->CONVENIO = row.CONVENIO;
        entry->DESC = entry->DESCRIPCION = WQBS.C7;
    }
    entry->VALOR += value;
}

// The first row of a calendar supplies its dates; later rows of the same one change nothing.
void AgregarPeriodo(const QlmlcRow& row, Trace& trace) {
    if (calendarOf(row)) return;
    QLCPV.add({.CONVENIO = row.CONVENIO,
        .ANO = row.ANO,
        .MES = row.MES,
        .PERIODO = row.PERIODO,
        .F_INI = Date::fromIso(WQBS.C36),
        .F_FIN = Date::fromIso(WQBS.C37)});
    trace.GrabarTraza("* QLCPV:CONVENIO = ", row.CONVENIO, " QLCPV:ANO = ", row.ANO, " QLCPV:MES = ", row.MES,
        " QLCPV:PERIODO = ", row.PERIODO);
}

void loadMovement(bool decomposing, Trace& trace) {
    // An order such as ",MLC.EMPLEADO" becomes "MLC.CONVENIO,MLC.EMPLEADO", since ORDER BY cannot
    // start with a comma. The global itself is changed, so a second run finds it complete.
    if (GLO.ORDEN.starts_with(',')) GLO.ORDEN = "MLC.CONVENIO" + GLO.ORDEN;
    const std::string statement = clip(supplyStatement());
    trace.GrabarTraza("FILTRADO MLC ", statement);
    // Built once, before the loop, so that one reading of GLO.QCL serves all the rows.
    const BreakValues breaks;
    for (Rows rows = queryOrTell(WQBS, statement); rows.next(); ui::display()) {
        QlmlcRow selected = selectedRow();
        // A row that the user may not see enters neither the movement nor the totals.
        if (!maySee(WQBS.C8, WQBS.C32)) continue;
        // The break value is part of the key by which AgregarMovimiento looks for the row, so it
        // has to be set first. It is made from the upper-cased codes, so "a1" and "A1" share a
        // break.
        selected.RMPTO = breaks.AgregarRompimiento(selected);
        const QlmlcRow& row = AgregarMovimiento(std::move(selected), trace);
        // The sums take no sign. A posted row counts with its billed value, and only for its concept.
        const Real value = decomposing && isPosted(row) ? 0 : toNumber(WQBS.C13);
        // A value of 0 still creates the entries, so a concept or a convenio is listed even when
        // all its rows are posted.
        AcumularConcepto(row, value);
        AcumularConvenio(row, value);
        AgregarPeriodo(row, trace);
    }
}

void build(const Chart& chart, bool decomposing, Trace trace) {
    // The entries are found or added and then summed, so rows left from an earlier run would be
    // counted again.
    LiberarColas();
    loadMovement(decomposing, trace);
    CargarTercerosMovimiento(trace);
    CargarClasificadoresConvenio(trace);
    // Without decomposition the concepts keep the billed values summed in loadMovement. With it,
    // posted rows went in as 0, and their amounts are left to the accounting lines handled here.
    if (decomposing) {
        CargarMovimientoContable(chart, trace);
        CargarCuentasSuministro(trace);
        DistribuirValores(chart, trace);
        TotalizarConceptos();
    }
    trace.GrabarTraza();
}

// Called by name, both run without arguments and so take the defaults of their parameters.
const Export exported("ZQRB:CREARQ", Export::Computation, [] { ZQRB::CREARQ(); });
const Export exportedFixed("ZQRB:CREARQ1", Export::Computation, [] { ZQRB::CREARQ1(); });

}  // namespace

// Only a decompose of exactly 1 decomposes, while a trace of any value but 0 traces: 2 and 2 give
// a traced run without decomposition.
void ZQRB::CREARQ(Byte decompose, Byte trace) {
    build(configuredChart(), decompose == 1, Trace(trace != 0));
}

void ZQRB::CREARQ1(Byte decompose, Byte trace) {
    build(fixedChart(), decompose == 1, Trace(trace != 0));
}

}  // namespace convenios
