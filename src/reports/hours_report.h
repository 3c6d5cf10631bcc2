// What the hours-distribution reports share: the loop over the movement, convenio by convenio, and their headings.
#pragma once

#include "reports/concept_rules.h"
#include "reports/procedure_report.h"

namespace convenios {

class HoursReport : public ProcedureReport {
protected:
    /// `moreTables` are those beyond the ones that all these reports open.
    HoursReport(std::string name, std::string geometry, const std::string& moreTables = {},
        std::string progressTitle = Definition().progressTitle);

    /// Reads the statement's rows into MLC. At each convenio it loads CNV and the calendar's dates; it counts the
    /// changes of employee in `employeeCount`, whether or not their rows print.
    void RecorrerMovimiento(const std::string& statement = movementStatement());
    virtual void ProcesarMovimiento() = 0;
    /// After a convenio's last row, of which the convenio, period and employee are given. MLC may be used freely.
    virtual void convenioEnded(const MlcRecord& /*lastRow*/) {}

    /// Weighs the row in MLC by the launcher's group and splits it into `amounts` by its concept, which it loads, and
    /// sets the break globals. False when the group lacks the concept, so that the row does not print.
    bool takeAmounts();

    /// The page header of the two special reports.
    Band specialHeader(const char* reference, Date& start, Date& end);
    /// The lines of the page header that tell the selection.
    std::vector<Line> selectionLines(
        const char* rangeLabel = "Seleccion     Desde                Hasta", const char* datesLabel = "Fechas :");
    static Band convenioHeader(const char* label = "Convenio :");
    static Band breakValueHeader(int valueAt, int descriptionAt);
    /// The break on the classification, after whose total the user may have asked for a new page.
    static Break breakValue(Band header, Band footer) {
        return {GLO.breakKey, std::move(header), std::move(footer), GLO.SALTO != 0};
    }

    RowAmounts amounts;
    Date calendarStart, calendarEnd;
    Long employeeCount = 0;

private:
    void FechasCalendario();
    void endConvenio(const MlcRecord& lastRow);
};

/// The items of both, as one line.
Line operator+(Line left, const Line& right);

}  // namespace convenios
