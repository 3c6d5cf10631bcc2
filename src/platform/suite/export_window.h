// The preview's export window, which writes a report's rows in the format that the user picks.
#pragma once

#include "office/export_rows.h"
#include "runtime/number.h"
#include "runtime/queue.h"
#include "runtime/text.h"

namespace convenios {

/// A column of the export. `ID` is its cell in each row, from 1; `PICT` tells text from number from date.
struct QhlRow {
    Short ID = 0;
    String<100> NOMBRE;
    Short LONGITUD = 0;
    String<50> PICT;
};

namespace KHD40 {

/// Of the settings, the second is the separator of the text format. `fileName` is proposed, with the format's
/// extension.
void WINEXPEXCEL(const Queue<QhlRow>& columns, const ExportRows& rows, const std::vector<std::string>& settings,
    std::string_view title, std::string_view fileName);

}  // namespace KHD40
}  // namespace convenios
