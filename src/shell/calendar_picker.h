// The window that adds one calendar, or every open calendar of a period, to GLO.QCNV.
#pragma once

#include "shell/calendar_queue.h"

namespace convenios {

/// It always ends cancelled: its result is the queue.
class CalendarPicker : public ProcedureWindow {
public:
    struct Definition {
        std::string procedure, title;
        void (*convenioList)();
        ConvenioTest fits = nullptr;
        /// What the user is told of a convenio that does not fit.
        std::string unfitText = {};
    };

    explicit CalendarPicker(Definition definition);

private:
    Control layout() override;
    void opened() override;
    void takeCalendar();
    void accept();
    bool fits() const { return !definition_.fits || definition_.fits(); }
    /// Nothing when the database rejects the statement.
    std::optional<int> AgregarTodosCalendarios() const;

    Definition definition_;
    Byte everyConvenio_ = 0;
};

}  // namespace convenios
