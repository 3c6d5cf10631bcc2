// How a row of liquidated movement becomes the hours, earnings and deductions that the reports print.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/tables.h"

namespace convenios {

/// The condition that leaves out the concepts for which the row's convenio has the variable "Qrb:NoImprimir".
std::string printableConcepts();

/// The rows of MLC that `GLO.FILTRADO` selects and that meet the condition, in the order `GLO.ORDEN`.
std::string movementStatement(const std::string& concepts = printableConcepts());
/// The same rows, as the columnar procedures write the statement.
std::string columnarStatement();
/// Those rows whatever their concept.
std::string wholeMovementStatement();

/// As `queryOrStop`, with the label after the error text.
Rows countOrStop(FileManager& table, const std::string& statement, const std::string& label);

/// Sets `GLO.CPT_D`, `GLO.E_D` and `GLO.APENMB` for the row in MLC, and loads its employee.
void nameRow();

struct Weighted {
    Real value = 0, hours = 0;
};

/// A sign other than "+" negates the value but not the hours; only a percentage above 0 scales both.
Weighted weigh(Weighted amounts, const CadRecord& groupRow);

/// One amount with the group row's sign and, if it is above 0, its percentage.
Real weighSigned(Real amount, const CadRecord& groupRow);

/// The row in MLC, weighed by the launcher's concept group if one is chosen; nothing when that group lacks its concept.
std::optional<Weighted> weighByChosenGroup();

/// Whether the billed value of the row in MLC prints, as it does unless "Qrb:ImprimeNeto" is "N". A report keeps one
/// for its run, which asks once for each convenio and concept.
class NetSwitch {
public:
    bool operator()();

private:
    std::map<std::string, bool, std::less<>> known_;
};

/// The value of an hour, from the rows in HSL and TNM and the employee's factor code; 0 when a time factor is 0.
Real hourlyValue(std::string_view factorCode);

struct RowAmounts {
    Decimal<2> HORAS, DEVENGA, DEDUCE, NETO;

    static RowAmounts of(Weighted amounts, bool earning);
};

}  // namespace convenios
