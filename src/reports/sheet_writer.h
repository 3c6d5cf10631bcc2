// One run of the spreadsheet export: a row of the open workbook for each group of movement.
#pragma once

#include "office/workbook.h"
#include "reports/sheet_definition.h"
#include "reports/special_columns.h"

namespace convenios {

/// What goes to the run log: the statements, groups and cells, and with `rows` each row's break value too.
struct SheetTrace {
    bool cells = false, rows = false;
};

class SheetWriter final : private MovementGroups {
public:
    SheetWriter(const SheetDefinition& definition, EXCEL& excel, SheetTrace trace)
        : definition_(definition), excel_(excel), trace_(trace), specials_(trace.cells) {}

    /// From the first row of the definition in LGJ on. False when the database rejected the statement.
    bool ExportarExcel();

private:
    void ArmarRompimiento();
    void rowRead() override;
    void groupStarted() override;
    void rowAdded() override;
    void groupEnded(bool last) override;
    void EscribirRenglon();
    /// `date` when the value is a date's day number.
    void EscribirCelda(const SheetCell& cell, const String<255>& value, bool date);
    std::string totalOf(const SheetDefinition::Line& line) const;

    const SheetDefinition& definition_;
    EXCEL& excel_;
    SheetTrace trace_;
    SpecialColumns specials_;
    std::string breakExpression_;
    Real sheetRow_ = 0;
    bool firstGroup_ = true;
    /// By column, and the employee of the open group for whom they were last worked out.
    std::vector<Real> specialValues_;
    std::optional<std::string> valuedEmployee_;
};

}  // namespace convenios
