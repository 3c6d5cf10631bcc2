/*
 * Reads the lines of a columnar definition and spreads rows of movement over its columns.
 * `CargarColumnas` fills the table, then `weighRow` takes the amounts in MLC through the columns
 * that `sharesOf` finds for the row's concept. The columns must be loaded before the first row is
 * weighed, because the shares found for a concept are kept and not worked out again.
 */
#include "reports/column_table.h"

#include "data/globals.h"
#include "reports/concept_rules.h"
#include "shell/statements.h"
#include "suite/support.h"

namespace convenios {

std::vector<CrgRecord> readColumnLines() {
    std::vector<CrgRecord> lines;
    Rows rows =
        queryOrStop(CRG, "SELECT * FROM CRG  WHERE  CRG.INFORME = " + FNSQLFMT(GLO.INFORME) + " ORDER BY CRG.RENGLON");
    while (rows.next()) lines.push_back(CRG);
    return lines;
}

std::vector<CrgRecord> readColumnLinesByKey() {
    std::vector<CrgRecord> lines;
    // The key order puts the wanted code first, so reading ends at the first row with another
    // code.
    Rows rows = CRG.query("SELECT * FROM CRG WHERE INFORME >= " + FNSQLFMT(GLO.INFORME) + " ORDER BY INFORME, RENGLON")
                    .orThrow();
    while (rows.next() && sameText(CRG.INFORME, GLO.INFORME)) lines.push_back(CRG);
    return lines;
}

void ColumnTable::CargarColumnas(const std::vector<CrgRecord>& lines) {
    for (std::size_t index = 0; index < std::min(lines.size(), size()); ++index) {
        const CrgRecord& line = lines[index];
        columns_[index] = {line.PRMCOL, line.SGDCOL, line.AGRCPT, {}, sameText(line.AGRTIPO, "Horas")};
        if (!columns_[index].AGRCPT.empty()) lastGroup_ = columns_[index].AGRCPT;
    }
}

bool ColumnTable::weighRow() {
    // The page header and the launcher show the group that was added last.
    if (!lastGroup_.empty()) GLO.AGRUP_CPT_D = lastGroup_;
    for (Column& column : columns_) column.VLRAGR = {};
    Weighted row{MLC.VALOR, MLC.HORAS};
    bool taken = false;
    for (const auto& [index, groupRow] : sharesOf(MLC.CONCEPTO)) {
        // Both amounts are weighed whichever one the column shows, as a later column may show the
        // other. MLC itself is left unchanged.
        row = {weighSigned(row.value, groupRow), weighSigned(row.hours, groupRow)};
        columns_[index].VLRAGR = columns_[index].sumsHours ? row.hours : row.value;
        taken |= row.value != 0 || row.hours != 0;
    }
    return taken;
}

const std::vector<ColumnTable::Share>& ColumnTable::sharesOf(const std::string& concepto) {
    // A concept that no group holds is kept with an empty list, so it is not looked up again
    // either.
    const auto [found, fresh] = shares_.try_emplace(concepto);
    for (std::size_t index = 0; fresh && index < size(); ++index) {
        const std::string& group = columns_[index].AGRCPT;
        if (const CadRecord* row = group.empty() ? nullptr : findGroupRow_(group, concepto))
            found->second.push_back({index, *row});
    }
    return found->second;
}

}  // namespace convenios
