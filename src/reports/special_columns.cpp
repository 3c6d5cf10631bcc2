/*
 * Works out the cells of the spreadsheet export that no concept total feeds, from the row in MLC,
 * its employee in EMP and the report globals. valueOf picks the routine by the code that kindOf
 * found. Without tracing, the first count asked for runs one grouped statement and keeps its
 * results in two maps, where later counts are looked up; the filter must therefore stay the same
 * for the life of the object. With tracing, each count runs and logs a statement of its own.
 */
#include "reports/special_columns.h"

#include "data/globals.h"
#include "data/run_log_file.h"
#include "reports/arguments.h"
#include "reports/concept_rules.h"
#include "shell/statements.h"
#include "suite/support.h"

namespace convenios {
namespace {

constexpr Real mostMonths = 12;

// A column such as MLC.GRUPO is looked up as the variable MLC:GRUPO. A name that is not found
// gives an empty text.
std::string ValorClasificacion(const std::string& column) {
    const Variable field = findVariable(replaceAll(column, ".", ":"));
    return field ? clip(field.text()) : std::string();
}

std::string CondicionClasificacion(const std::vector<std::string>& columns) {
    std::string condition = clip(GLO.FILTRADO);
    for (const std::string& column : columns)
        condition += " And " + upper(column) + " = " + FNSQLFMT(ValorClasificacion(column));
    return condition;
}

/// The employees are joined only when a classification of theirs bounds the selection.
std::string fromMovement() {
    return mentions(GLO.FILTRADO, "EMP.") ? " FROM MLC,EMP  WHERE  MLC.EMPLEADO = EMP.EMPLEADO AND "
                                          : " FROM MLC  WHERE ";
}

Rows queryCount(const std::string& statement) {
    return countOrStop(WQBS, statement, "CNT EMPLEADOS");
}

std::optional<Real> countOf(const std::string& statement) {
    return queryCount(statement).next() ? std::optional(toNumber(WQBS.C1)) : std::nullopt;
}

// The zero byte after each value keeps "1","23" apart from "12","3". counts() ends its values the
// same way, and the two must stay alike or the lookups find nothing.
std::string classificationKey(const std::vector<std::string>& columns) {
    std::string key;
    for (const std::string& column : columns) key += ValorClasificacion(column) + '\0';
    return key;
}

std::optional<Real> countAt(const std::unordered_map<std::string, Real>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Real> ValorServicio() {
    Rows rows = queryOrStopNaming(ESE, "SELECT * FROM ESE  WHERE  ESE.EMPLEADO = " + FNSQLFMT(GLO.E_D));
    return rows.next() ? std::optional(ESE.VALOR) : std::nullopt;
}

Real ValorHora() {
    TNM.lookup(EMP.TIPO_NOM);
    HSL.lookup(EMP.EMPLEADO, EMP.F_SALARIO);
    return hourlyValue(EMP.FACTOR);
}

}  // namespace

// Codes are tried in the order listed and the first one mentioned wins. The result points into a
// literal, so it outlives the group passed in.
std::string_view SpecialColumns::kindOf(std::string_view group) {
    for (const std::string_view code : {"%NRO", "%CNT", "%HSL", "%ESE"})
        if (mentions(group, code)) return code.substr(1);
    return {};
}

// Whatever is not CNT, NRO or ESE gets the hourly value, an empty kind included, so ordinary
// groups must be kept out by the caller.
std::optional<Real> SpecialColumns::valueOf(std::string_view kind, std::size_t column) {
    if (kind == "CNT") return ContarEmpleados(column);
    if (kind == "NRO") return BUSCARNROMES();
    return kind == "ESE" ? ValorServicio() : ValorHora();
}

std::optional<Real> SpecialColumns::ContarEmpleados(std::size_t column) {
    if (!tracing_) return countAt(counts().employees, classificationKey(columns_));
    const std::string statement =
        "SELECT COUNT(DISTINCT MLC.EMPLEADO)" + fromMovement() + CondicionClasificacion(columns_);
    const auto employees = countOf(statement);
    RRU.add(statement + " Contar Emp ttov$ " + plainNumber(employees.value_or(0)) + " Ix# " + std::to_string(column));
    return employees;
}

std::optional<Real> SpecialColumns::BUSCARNROMES() {
    if (!tracing_) return countAt(counts().months, classificationKey(columns_) + clip(GLO.E_D));
    const std::string statement = "SELECT COUNT(DISTINCT MLC.MES)" + fromMovement() +
                                  " MLC.EMPLEADO = " + FNSQLFMT(GLO.E_D) + " AND " + CondicionClasificacion(columns_);
    RRU.add(" BUSCARNROMES " + statement);
    auto months = countOf(statement);
    // An empty optional compares as less than a number, so a missing count stays missing, while 14
    // becomes 12.
    if (months > mostMonths) months = mostMonths;
    const std::string shown = plainNumber(months.value_or(0));
    RRU.add(" EMPLEADO " + GLO.E_D + " Nromeses " + shown + " ttov$ " + shown);
    return months;
}

const SpecialColumns::Counts& SpecialColumns::counts() {
    if (counts_) return *counts_;
    counts_.emplace();
    // The statement yields the month count in column 0, the employee in 1 and the classifications
    // from 2 on, which the loop below relies on.
    std::string grouping = "MLC.EMPLEADO";
    for (const std::string& column : columns_) grouping += "," + upper(column);
    for (Rows rows = queryCount("SELECT COUNT(DISTINCT MLC.MES)," + grouping + fromMovement() + clip(GLO.FILTRADO) +
                                " GROUP BY " + grouping);
         rows.next();) {
        std::string key;
        for (int column = 2; column < rows.columns(); ++column) key += rows.text(column) + '\0';
        // There is one row per employee and combination, so adding one per row counts distinct
        // employees. If A has 3 months and B has 14 under the same classification, its employee
        // count is 2 and their months are 3 and 12.
        ++counts_->employees[key];
        counts_->months[key + rows.text(1)] = std::min(rows.number(0), mostMonths);
    }
    return *counts_;
}

}  // namespace convenios
