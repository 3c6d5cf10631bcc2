// Pieces of SQL that several procedures share, and the usual ways of telling the user that a statement was rejected.
#pragma once

#include "sql/table.h"

namespace convenios {

/// " CONVENIO = 'C01' AND  ANO = '2026' AND …" for the billing period in the globals; `prefix` precedes each column.
std::string periodCondition(std::string_view prefix = " ");

/// Both put the statement on the clipboard and show the error text, the driver's message and the statement: one in
/// the stop dialog, the other in a message box. The rows that they return are then none.
Rows queryOrStop(FileManager& table, const std::string& statement);
Rows queryOrTell(FileManager& table, const std::string& statement);
/// Stops with the error text, the table's code and the driver's message, and leaves the clipboard alone.
Rows queryOrStopNaming(FileManager& table, const std::string& statement);

}  // namespace convenios
