// Hands a calendar's invoicing to the outside accounting package, through a stored procedure of the database.
#pragma once

#include "runtime/number.h"
#include "runtime/text.h"

namespace convenios {

class AccountingExport {
public:
    /// Reads the settings. Unless it is `configured` it reads only the date type, and never sends anything.
    explicit AccountingExport(bool configured);

    /// Sends the calendar of the period globals. A failure goes to the run log.
    void EjecutarSpExportacion() const;

private:
    std::string statement() const;

    String<1> dateType_;
    CString<20> engine_;
    CString<11> prefix_, documentId_;
    CString<31> procedure_;
    CString<17> checkbook_, currency_;
    CString<10> database_;
    CString<15> user_, batch_;
    Real updatesBatch_ = 0;
};

}  // namespace convenios
