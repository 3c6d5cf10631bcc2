// The pattern of a window that works through the calendars queued in GLO.QCNV.
#pragma once

#include "shell/procedure_window.h"

namespace convenios {

/// Makes a queued calendar the billing period of the four period globals.
void takePeriod(const QcnvRow& calendar);

/// Whether the convenio in CNV may be processed, beyond existing. Null lets every one through.
using ConvenioTest = bool (*)();

class CalendarQueueWindow : public ProcedureWindow {
protected:
    /// `picker` is the procedure that adds calendars.
    CalendarQueueWindow(Procedure procedure, void (*picker)())
        : ProcedureWindow(std::move(procedure)), picker_(picker) {}

    /// The window: its own options in a "General" tab, then the queue, the progress area and the buttons.
    /// `queueButtons` follow those that insert and remove.
    static Control queueLayout(std::string title, Control generalTab, std::string insertText = "Insertar Periodos",
        std::vector<Control> queueButtons = {});
    /// An override calls this.
    void opened() override;

    /// Tells the user when the queue is empty.
    static bool requireCalendars(std::string_view caption);
    /// False, after telling the user, when the queue is empty or calendars had to be dropped from it. Otherwise the
    /// focus moves to "Salir" and the highlighted calendar becomes the queue's current entry.
    bool readyToProcess(ConvenioTest fits = nullptr);

private:
    void (*picker_)();
};

}  // namespace convenios
