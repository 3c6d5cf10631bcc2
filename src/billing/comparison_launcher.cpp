// Zqrb:WinCompMLC_MLQ: asks for a payroll period and a billing period, and starts their comparison.
#include "shell/classification.h"
#include "shell/procedure_window.h"

namespace convenios {
namespace {

/// The rows of MLC or MLQ of that period and group of concepts.
std::string periodAndGroup(const std::string& table, const PeriodGroup& period, std::string_view group) {
    // The database's own operator for joining text, kept in GLO because it depends on the driver.
    const std::string glue = clip(GLO.DRIVERPEGAR);
    // Compares the three columns joined into one text with the three values joined the same way:
    // 2024, 05 and 1 are looked for as 2024051. The result starts with AND, so it can only follow
    // another condition.
    return " AND  " + table + ".ANO " + glue + " " + table + ".MES " + glue + " " + table +
           ".PERIODO =  " + FNSQLFMT(clip(period.ANO) + clip(period.MES) + clip(period.PERIODO)) + " AND  " + table +
           ".CONCEPTO IN (SELECT CAD.CONCEPTO FROM CAD WHERE CAD.AGRUPACION = " + FNSQLFMT(group) + ")";
}

void ArmarCondicionesComparativo(const PeriodGroup& billed) {
    // The two sides take different periods and groups: MLC the billed period and AGRUP_CPT_H, MLQ
    // the payroll period in GLO and AGRUP_CPT_D.
    GLO.WHERE_MLC = " MLC.CONVENIO  = " + FNSQLFMT(GLO.CONVENIO) + periodAndGroup("MLC", billed, GLO.AGRUP_CPT_H);
    GLO.WHERE_MLQ = " MLQ.TIPO_NOM " + clip(GLO.DRIVERPEGAR) +
                    " MLQ.CLASE_NOM = " + FNSQLFMT(clip(GLO.TIPO_NOM) + clip(GLO.CLASE_NOM)) +
                    periodAndGroup("MLQ", {GLO.ANO, GLO.MES, GLO.PRD}, GLO.AGRUP_CPT_D);
}

void ArmarFiltroOrden(const PeriodGroup& billed) {
    ArmarCondicionesComparativo(billed);
    const ClassificationTerms terms = classificationTerms();
    GLO.FILTRADO = terms.condition();
    GLO.ORDEN = terms.order();
    // The employee closes the order unless the chosen criteria already name it: an empty order
    // becomes EMP.EMPLEADO, and EMP.X becomes EMP.X,EMP.EMPLEADO.
    if (GLO.ORDEN.find("EMPLEADO") == std::string::npos)
        GLO.ORDEN += GLO.ORDEN.empty() ? "EMP.EMPLEADO" : ",EMP.EMPLEADO";
}

/// The chosen ranges and their order, over the movement's own copies of the employee's columns.
std::string classificationOf(std::string_view prefix) {
    // Needs ArmarFiltroOrden to have run, since it reads FILTRADO and ORDEN. Without a filter the
    // statement gets no ORDER BY either, so the rows of one employee may arrive scattered; the
    // totals allow for that by adding to an existing entry.
    if (GLO.FILTRADO.empty()) return {};
    const auto CambiarPrefijo = [prefix](const std::string& columns) { return replaceAll(columns, "EMP.", prefix); };
    // ORDER BY ends the condition, so nothing may be appended to WHERE_MLC or WHERE_MLQ after
    // this.
    return classificationTerms({.column = CambiarPrefijo}).moreConditions() + " ORDER BY " + CambiarPrefijo(GLO.ORDEN);
}

// Collects the payroll side in GLO and the billed period in billed_, then turns both into the SQL
// conditions that the report reads from GLO. The billed period lives in the window, so it starts
// blank each time, while the payroll fields keep what GLO held.
class ComparisonLauncher : public ProcedureWindow {
public:
    ComparisonLauncher()
        : ProcedureWindow({"Zqrb:WinCompMLC_MLQ", "AGC CNV CPR CPV NOM",
              {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup", "?GLO:ANO", "?GLO:MES", "?GLO:PRD", "?CallLookup:2",
                  "?glo:agrup_cpt_d", "?CallLookAgr", "?GLO:CONVENIO", "?CallLookNmn", "?LOC:ANO", "?LOC:MES",
                  "?LOC:PRD", "?CallLookup:3", "?glo:agrup_cpt_h", "?CallLookup:4", "?Button6", "?Close"}}) {}

private:
    Control layout() override {
        // The fields of billed_ are given their ?LOC names by hand, because the lookups below
        // address them by those names.
        return Window("Reporte Comparativo", Check(GLO.SALTO, "Salto de Pagina por Rompimiento ?"),
            Group("Datos de la nomina",
                Row("Nomina :", Entry(GLO.TIPO_NOM, "@s2"), Entry(GLO.CLASE_NOM, "@s2"), LookupButton("?CallLookup")),
                Row("Periodo :", Entry(GLO.ANO), Entry(GLO.MES), Entry(GLO.PRD), LookupButton("?CallLookup:2")),
                Row("Agrupación :", Entry(GLO.AGRUP_CPT_D, "@s4").withTip("Valores "), LookupButton("?CallLookAgr"))),
            Group("Datos del convenio", Row("Convenio :", Entry(GLO.CONVENIO), LookupButton("?CallLookNmn")),
                Row("Periodo :", Entry(billed_.ANO).named("?LOC:ANO"), Entry(billed_.MES).named("?LOC:MES"),
                    Entry(billed_.PERIODO).named("?LOC:PRD"), LookupButton("?CallLookup:3")),
                Row("Agrupación :", Entry(GLO.AGRUP_CPT_H).withTip("Horas"), LookupButton("?CallLookup:4"))),
            Buttons(DefaultButton("?Button6", "Clasificacion", Icon::Search), HelpButton(), CloseButton()));
    }

    void opened() override {
        // Drops the criteria of an earlier run; the report prints a break header only when some
        // row here is chosen.
        GLO.QCL.free();
        GLO.CONVENIO = "";
        lookUpPayroll();
        lookUpBilling();
        on("?Button6", [this] { GenerarComparativo(); });
    }

    // Each key is primed whole, so that a cancelled list gives the fields back what they held.
    void lookUpPayroll() {
        lookup({"?GLO:TIPO_NOM", "?CallLookup", NOM, "TIPO_NOM", HIN::SLCNOM, [] { NOM.CLASE_NOM = GLO.CLASE_NOM; },
            [] {
                if (!GLO.TIPO_NOM.empty()) GLO.CLASE_NOM = NOM.CLASE_NOM;
            }});
        const Handler primePeriod = [] {
            // Assigning the whole record also resets the columns not listed, so nothing remains
            // from a row read before. ANO is the column that the lookup itself is given.
            CPR.record() = {.TIPO_NOM = GLO.TIPO_NOM, .CLASE_NOM = GLO.CLASE_NOM, .MES = GLO.MES, .PERIODO = GLO.PRD};
        };
        lookup({"?GLO:ANO", "?CallLookup:2", CPR, "ANO", HIN::SLCCPRN, primePeriod, [] {
                    // Month and period are copied only when a year is present, so an emptied year
                    // does not pull in those of the record.
                    if (!GLO.ANO.empty()) std::tie(GLO.MES, GLO.PRD) = std::tie(CPR.MES, CPR.PERIODO);
                }});
        lookup({"?GLO:AGRUP_CPT_D", "?CallLookAgr", AGC, "AGRUPACION", KE7::BRWAGC});
    }

    void lookUpBilling() {
        lookup({"?GLO:CONVENIO", "?CallLookNmn", CNV, "CONVENIO", ZQ1RB::BRWCNV});
        const Handler primePeriod = [this] {
            CPV.record() = {.CONVENIO = GLO.CONVENIO, .MES = billed_.MES, .PERIODO = billed_.PERIODO};
        };
        lookup({"?LOC:ANO", "?CallLookup:3", CPV, "ANO", ZQ1RB::SLCCPV, primePeriod, [this] {
                    if (!billed_.ANO.empty()) billed_ = {billed_.ANO, CPV.MES, CPV.PERIODO};
                }});
        lookup({"?GLO:AGRUP_CPT_H", "?CallLookup:4", AGC, "AGRUPACION", KE7::BRWAGC});
    }

    void GenerarComparativo() {
        GLO.TIPCLASIF = "E";
        // Emptied before the choice, so that after a cancelled one no conditions of an earlier run
        // are left; the report refuses to start on blank ones.
        GLO.ORDEN = GLO.FILTRADO = GLO.WHERE_MLC = GLO.WHERE_MLQ = "";
        if (chooseClassification()) {
            // Has to come first: it assigns the WHERE texts that the next two lines extend, and
            // sets the FILTRADO and ORDEN that they use.
            ArmarFiltroOrden(billed_);
            GLO.WHERE_MLC += classificationOf("MLC.");
            GLO.WHERE_MLQ += classificationOf("MLQ.");
            Zqrb::RptCompMLC_MLQ();
        }
        // Reset on both paths, and only after the report has returned.
        GLO.TIPCLASIF = "";
    }

    PeriodGroup billed_;
};

const Export exported("Zqrb:WinCompMLC_MLQ", Export::Window, Zqrb::WinCompMLC_MLQ);

}  // namespace

void Zqrb::WinCompMLC_MLQ() {
    ComparisonLauncher().run();
}

}  // namespace convenios
