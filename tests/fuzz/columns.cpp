// FORMATO|JUSTIFICACION|POSICION|LONGITUD|CELDA|ARCHIVO|CAMPO|REGLA|VALUE|TIPO|TIPO: any column line places any value
// or refuses it, any rule fills its cell, and any layout finds its field within a row's image.
#include "../support/recording_frontend.h"
#include "data/database.h"
#include "reports/fixed_line.h"
#include "reports/record_image.h"
#include "reports/sheet_cells.h"
#include "target.h"

using namespace convenios;

namespace {

// A refusal passes only as a runtime_error whose text has "no cabe"; another text aborts, and
// another kind of exception leaves the target.
void place(const CrgRecord& column, const std::string& value, bool isNumber) try {
    std::string line = "what the columns before it wrote";
    FixedColumn(column).ColocarColumna(line, value, isNumber);
    // A line break in here would split one record in two, whatever the value held.
    require(line.size() <= 5000 && line.find_first_of("\r\n") == line.npos);
} catch (const std::runtime_error& error) {
    require(std::string_view(error.what()).find("no cabe") != std::string_view::npos);
}

// A FileError is accepted just where CELDA has a digit; a cell text without digits must not lead
// to one.
void fill(const CrgRecord& column, const std::string& value) try {
    const SheetCell cell(column);
    cell.fill(value, [](const std::string&) {});
    cell.nameAt(toNumber(value));
} catch (const FileError&) {
    require(std::string(column.CELDA).find_first_of("0123456789") != std::string::npos);
}

}  // namespace

void fuzz(const std::string& input) {
    static const TemporaryFolder folder;
    static const std::string user = openDatabase(folder.path() / "empty.db", "admin");
    const test::RecordingFrontend frontend;

    // Short input leaves the last fields empty, and fields beyond the eleventh are dropped.
    const auto fields = fieldsOf(input, 11);
    CrgRecord column{.CELDA = fields[4],
        .ARCHIVO = fields[5],
        .CAMPO = fields[6],
        .FORMATO = fields[0],
        .JUSTIFICACION = fields[1],
        .REGLA = fields[7]};
    Variable(column.POSICION).setText(fields[2]);
    Variable(column.LONGITUD).setText(fields[3]);
    const std::string& value = fields[8];
    place(column, value, parseNumber(value).has_value());
    fill(column, value);

    // The result is used unchecked below, so the lower-case b must find B whatever the two types
    // are.
    const auto field = UbicarCampo({{.CAMPO = "A", .TIPO = fields[9]}, {.CAMPO = "B", .TIPO = fields[10]}}, "b");
    // The fuzzed value serves as an image of any length, even one that ends before the field.
    for (const std::string& image : {value, movementImage()}) place(column, field->valueIn(image), field->isNumber());
}
