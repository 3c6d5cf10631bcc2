/*
 * Turns the choices of the report window into SQL text. BuscarPeriodos reads the calendars in CPV
 * and gives the first and last period that suit two dates; ArmarFiltro and ArmarOrden then build,
 * from a selection that carries such a range, the condition and the order over MLC. Both give the
 * bare terms, without the words WHERE and ORDER BY.
 */
#include "reports/report_filter.h"

#include "data/tables.h"
#include "shell/statements.h"
#include "suite/support.h"

namespace convenios {

std::string joined(const PeriodGroup& period) {
    return clip(period.ANO) + clip(period.MES) + clip(period.PERIODO);
}

std::optional<PeriodRange> BuscarPeriodos(
    const std::string& firstConvenio, const std::string& lastConvenio, Date from, Date to, bool exact) {
    const std::string convenios = firstConvenio == lastConvenio ? "CPV.CONVENIO = " + FNSQLFMT(lastConvenio)
                                                                : "CPV.CONVENIO  >= " + FNSQLFMT(firstConvenio) +
                                                                      " AND  CPV.CONVENIO <= " + FNSQLFMT(lastConvenio);
    const auto holds = [](Date date) { return CPV.F_INI <= date && date <= CPV.F_FIN; };
    std::optional<PeriodRange> range;
    for (Rows rows =
             queryOrStop(CPV, "SELECT *  FROM CPV  WHERE  " + convenios + " ORDER BY  CPV.ANO,CPV.MES,CPV.PERIODO");
         rows.next();) {
        // Without `exact`, a calendar from the 1st to the 15th suits the dates 3 and 10 but not 3
        // and 20, because one calendar has to hold both.
        if (exact ? CPV.F_INI != from || CPV.F_FIN != to : !holds(from) || !holds(to)) continue;
        const PeriodGroup period{CPV.ANO, CPV.MES, CPV.PERIODO};
        // Rows come in ANO, MES, PERIODO order, so the first match stays as `first` and each later
        // one replaces `last`; a single match gives both ends.
        range = {range ? range->first : period, period};
    }
    return range && range->first.complete() && range->last.complete() ? range : std::nullopt;
}

std::string ArmarFiltro(const ReportSelection& selection, const ClassificationTerms& classification) {
    const bool oneConvenio = !selection.byPeriod && selection.firstConvenio == selection.lastConvenio;
    const std::string convenios = oneConvenio ? "MLC.CONVENIO  = " + FNSQLFMT(selection.firstConvenio)
                                              : " MLC.CONVENIO  >= " + FNSQLFMT(selection.firstConvenio) +
                                                    " AND  MLC.CONVENIO <= " + FNSQLFMT(selection.lastConvenio);
    const std::string period = (oneConvenio || selection.byPeriod ? "MLC.ANO " : " MLC.ANO ") + ODRIVERPEGAR() +
                               " MLC.MES " + ODRIVERPEGAR() + " MLC.PERIODO ";
    return convenios + " AND " + period + ">=  " + FNSQLFMT(joined(selection.periods.first)) +
           (selection.byPeriod ? " AND " : "  AND  ") + period + "<=  " + FNSQLFMT(joined(selection.periods.last)) +
           classification.moreConditions();
}

std::string ArmarOrden(const ReportSelection& selection, const ClassificationTerms& classification) {
    const bool acrossConvenios = selection.specialSummary && !selection.byPeriod;
    const std::string order =
        (acrossConvenios ? "" : "MLC.CONVENIO,") + ("MLC.ANO,MLC.MES,MLC.PERIODO" + classification.moreOrder());
    // The summary sorts on GRUPO, CCOSTO and OFICIO, so `byEmployee` and `bySurname` have no
    // effect on it.
    if (selection.specialSummary) return order + ",MLC.GRUPO,MLC.CCOSTO,MLC.OFICIO";

    std::string employee = selection.bySurname ? ",EMP.APELLIDO,EMP.NOMBRE" : "";
    // The classification may already sort by MLC.EMPLEADO, and this keeps the column from being
    // named twice.
    if (upper(order).find("MLC.EMPLEADO") == std::string::npos) employee += ",MLC.EMPLEADO";
    return order + (selection.byEmployee ? employee + ",MLC.CONCEPTO" : ",MLC.CONCEPTO" + employee);
}

}  // namespace convenios
