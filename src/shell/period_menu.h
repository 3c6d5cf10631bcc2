// The small window that asks for a convenio and a billing period and opens another procedure on them.
#pragma once

#include "shell/procedure_window.h"

namespace convenios {

/// Edits the four period globals directly, so the choice outlives the window.
class PeriodMenu : public ProcedureWindow {
public:
    struct Definition {
        std::string procedure, title, buttonText;
        void (*calendarList)();
        void (*target)();
        /// Of the convenio, year, month and period entries.
        std::array<const char*, 4> tips = {"", "", "", ""};
    };

    explicit PeriodMenu(Definition definition);

private:
    Control layout() override;
    void opened() override;
    void offerButton();

    Definition definition_;
};

}  // namespace convenios
