// Fills the first sheet of an existing .xlsx, cell by cell, with no office program.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/date.h"
#include "runtime/files.h"
#include "runtime/number.h"

namespace convenios {

/// The file changes only at `SALIR`. Every failure is a FileError, whose text is meant for the user.
class EXCEL {
public:
    EXCEL();
    ~EXCEL();

    /// Starts afresh, dropping whatever was not saved.
    void INICIAR();
    /// Does nothing: the workbook is filled without a window.
    void MOSTRAR(Byte /*visible*/) {}
    /// Refuses at once a workbook that is damaged or could not be saved.
    void ABRIRARCHIVO(std::string_view path);
    /// Column letters and a row: "C000012".
    void SELECCIONAR(std::string_view cell);
    /// A plain number of up to 15 digits becomes a number, "" empties the cell, and all else is text. The cell keeps
    /// its style.
    void ASIGNAR(std::string_view text);
    /// A date that the workbook shows as one: in the cell's style when that shows a date, otherwise in the same with
    /// the short date format. The empty date empties the cell.
    void ASIGNAR(Date date);
    /// Saves and closes the workbook, if one is open.
    void SALIR();

private:
    class Workbook;

    Workbook& workbook();
    /// The open workbook, whose selected cell may be written.
    Workbook& writable();

    std::unique_ptr<Workbook> workbook_;
};

}  // namespace convenios
