#include "reports/hours_report.h"

#include "shell/statements.h"

namespace convenios {

HoursReport::HoursReport(
    std::string name, std::string geometry, const std::string& moreTables, std::string progressTitle)
    : ProcedureReport({std::move(name),
          clip("ARE CAD CRG DPT REL VSV CCO CPV CPT EMP MLC NOM CNV LGJ HSL TNM PRO RSI OFI " + moreTables),
          std::move(geometry), std::move(progressTitle)}) {}

void HoursReport::RecorrerMovimiento(const std::string& statement) {
    GLO.CPT_D = GLO.E_D = GLO.APENMB = "";
    CPT.clear();
    std::optional<MlcRecord> last;
    Rows rows = reportRows(MLC, statement);
    // The statement joins each row's employee, whom no read then needs to fetch.
    rows.alsoInto(EMP);
    while (rows.next()) {
        if (!last || last->CONVENIO != MLC.CONVENIO) {
            if (last) endConvenio(*last);
            last = MLC.record();
            CNV.lookup(MLC.CONVENIO);
            FechasCalendario();
            employeeCount = 1;
        } else if (last->EMPLEADO != MLC.EMPLEADO) {
            ++employeeCount;
        }
        std::tie(last->EMPLEADO, last->ANO, last->MES, last->PERIODO) =
            std::tie(MLC.EMPLEADO, MLC.ANO, MLC.MES, MLC.PERIODO);
        ProcesarMovimiento();
        display();
    }
    if (last) endConvenio(*last);
}

void HoursReport::FechasCalendario() {
    CPV.lookup(MLC.CONVENIO, MLC.ANO, MLC.MES, MLC.PERIODO);
    calendarStart = CPV.F_INI;
    calendarEnd = CPV.F_FIN;
}

void HoursReport::endConvenio(const MlcRecord& lastRow) {
    const MlcRecord nextRow = MLC;
    convenioEnded(lastRow);
    report().endGroup(MLC.CONVENIO);
    MLC.record() = nextRow;
}

bool HoursReport::takeAmounts() {
    CPT.lookup(MLC.CONCEPTO);
    const auto weighted = weighByChosenGroup();
    if (!weighted) return false;
    showProgress(GLO.APENMB);
    amounts = RowAmounts::of(*weighted, CPT.isEarning());
    WQBR::DISRMPTO();
    return true;
}

Band HoursReport::specialHeader(const char* reference, Date& start, Date& end) {
    return pageHeader({"Distribucion de Horas por Empleado", "Completo Normal", reference},
        {{Text(0, "Periodo Facturado :").bold(), Text(1200, start), Text(1950, end)}})
        .ruledBelow();
}

std::vector<Line> HoursReport::selectionLines(const char* rangeLabel, const char* datesLabel) {
    // "Desde" and "Hasta" stand over the two periods of the period line, and the two dates under them.
    const int right = width() - 2400;
    return {{},
        {Text(0, "Convenio :").bold(), Text(750, MLC.CONVENIO), Text(1900, CNV.DESCRIPCION),
            Title(right - 700, 2350, rangeLabel)},
        {Text(0, "Agrupacion :").bold(), Text(750, GLO.AGRUP_CPT_D), Text(right, periodLine)},
        {Text(0, GLO.RPMTO), Text(1900, GLO.DESCPMTO), Title(right - 900, 1340, datesLabel),
            Text(right + 505, calendarStart), Text(right + 1185, calendarEnd)}};
}

Band HoursReport::convenioHeader(const char* label) {
    return Band{{Text(0, label), Text(750, MLC.CONVENIO), Text(2115, CNV.DESCRIPCION)}}.bold().spaced(120).high(200);
}

Band HoursReport::breakValueHeader(int valueAt, int descriptionAt) {
    if (std::ranges::none_of(GLO.QCL, &QclRow::chosen)) return {};
    return Band{{Text(219, GLO.CAMRPMTO), Text(valueAt, GLO.RPMTO), Text(descriptionAt, GLO.DESCPMTO)}}
        .bold()
        .spaced(50)
        .high(180);
}

Line operator+(Line left, const Line& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

}  // namespace convenios
