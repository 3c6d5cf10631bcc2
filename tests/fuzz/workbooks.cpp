// CELL|VALUE|WORKBOOK PART|SHEET PART: a workbook with any content is either filled or refused.
#include "office/package.h"
#include "office/workbook.h"
#include "target.h"

using namespace convenios;

void fuzz(const std::string& input) {
    static const TemporaryFolder folder;
    const std::string file = folder.path() / "libro.xlsx";
    const auto fields = fieldsOf(input, 4);
    // Built outside the try, so a FileError while the package is written is a finding; just the
    // workbook calls below may refuse.
    office::Package package(file);
    office::describeParts(package, {{"xl/workbook.xml", "spreadsheetml.sheet.main+xml", "officeDocument"},
                                       {"xl/sheet.xml", "spreadsheetml.worksheet+xml", "worksheet"}});
    package.put("xl/workbook.xml", fields[2]);
    package.put("xl/sheet.xml", fields[3]);
    package.save();
    // The first field names the cell and the second its value; a FileError at one step skips the
    // rest, SALIR included.
    try {
        EXCEL book;
        book.INICIAR();
        book.ABRIRARCHIVO(file);
        book.SELECCIONAR(fields[0]);
        book.ASIGNAR(fields[1]);
        book.SALIR();
    } catch (const FileError&) {
    }
}
