// Wqrb:winSlcCnv: queues calendars of any convenio for a liquidation or a closing.
#include "shell/calendar_picker.h"

namespace convenios {
namespace {

const Export exported("Wqrb:winSlcCnv", Export::Window, Wqrb::winSlcCnv);

}  // namespace

void Wqrb::winSlcCnv() {
    CalendarPicker({"Wqrb:winSlcCnv", "Insertar Calendarios de Convenios", ZQ1RB::BRWCNV}).run();
}

}  // namespace convenios
