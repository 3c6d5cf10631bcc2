#include "reports/columnar_report.h"

namespace convenios {

bool ColumnarReport::loadColumns(const std::vector<CrgRecord>& lines, const char* tooMany) {
    if (lines.size() > columns.size()) message(tooMany, {}, MessageIcon::Stop);
    if (lines.empty()) message("Columnas del Informe no definidas", {}, MessageIcon::Stop);
    columns.CargarColumnas(lines);
    CNV.lookup(GLO.CONVENIO);
    return !lines.empty();
}

bool ColumnarReport::printRow() {
    if (!columns.weighRow()) return false;
    showProgress(GLO.APENMB);
    WQBR::DISRMPTO();
    report().printDetail();
    return true;
}

Band ColumnarReport::titles() {
    Band band{Line{}, Line{}};
    for (std::size_t column = 0; column < printedColumns; ++column) {
        band.lines[0].push_back(Title(edges_[column], widthOf(column), columns[column].PRMCOL));
        band.lines[1].push_back(Title(edges_[column], widthOf(column), columns[column].SGDCOL));
    }
    return std::move(band).bold().ruledAbove().ruledBelow();
}

Line ColumnarReport::sums() {
    Line line;
    for (std::size_t column = 0; column < printedColumns; ++column)
        line.push_back(Sum(edges_[column], widthOf(column), columns[column].VLRAGR, "@n-15b"));
    return line;
}

Band ColumnarReport::grandTotal() {
    return Band{Line{Text(52, "Gran Total")} + sums()}.bold().spaced(80).ruledAbove();
}

void ColumnarReport::writeColumns(std::vector<FileField> before, std::vector<FileField> after) {
    static const Picture whole = "@n-015";
    before.reserve(before.size() + columns.size() + after.size());
    for (const ColumnTable::Column& column : columns) before.emplace_back(column.VLRAGR, whole);
    before.insert(before.end(), after.begin(), after.end());
    writeLine(before);
}

}  // namespace convenios
