// What the classifications chosen in GLO.QCL mean for a launcher's condition and order, and their codes' tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sql/table.h"

namespace convenios {

/// Runs Wqrb:WinCla. When the user does not complete it, the criteria are emptied and the answer is false.
bool chooseClassification();

struct ClassificationTerms {
    /// For each chosen row, in queue order: "MLC.AREA >= 'A1' AND MLC.AREA <= 'A9'". The two columns of a
    /// classification that has two are compared joined. A blank bound is a bound like any other.
    std::vector<std::string> ranges;
    /// For each chosen row, its column or its two columns with a comma between.
    std::vector<std::string> columns;

    std::string condition() const { return join(ranges, " AND "); }
    std::string order() const { return join(columns, ","); }
    /// To append to a condition or an order that is not empty: each term with its separator before it.
    std::string moreConditions(std::string_view separator = " AND ") const;
    std::string moreOrder() const;
};

struct ClassificationNotation {
    /// Changes the text of a row's columns, and never a bound.
    std::function<std::string(const std::string&)> column = {};
    /// What joins two columns; empty for the database's operator.
    std::string concatenation = {};
    bool upperCaseBounds = false;
};

ClassificationTerms classificationTerms(const ClassificationNotation& notation = {});

/// Whether the classification of that name, in any letter case, is one of the thirteen structure indexes.
bool isStructureClassification(std::string_view name);

/// Clears DTX or DTS and primes its key with a code of a structure index, for the user's company in DTX.
FileManager& primeStructureCode(bool perCompany, std::string_view index, std::string_view code);

}  // namespace convenios
