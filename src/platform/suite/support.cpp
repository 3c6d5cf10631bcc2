/*
 * Gathers the small lookups and conversions that the rest of the suite shares. Single values are
 * read through the local select(), which binds its arguments as parameters and leaves the table
 * buffers alone. Others, such as O_RELACIONBSC(), O_CNSHSL() and O_FACTOR(), work through the
 * table managers and leave a row in their buffers. Several depend on rows loaded earlier: the
 * current MLC and EMP rows supply keys and dates, and KHD.SELFSV carries the question that
 * O_VERSELFSV() answers.
 */
#include "suite/support.h"

#include <algorithm>
#include <cstring>

#include "data/globals.h"
#include "data/tables.h"
#include "runtime/picture.h"
#include "sql/dialect.h"
#include "suite/states.h"

namespace convenios {
namespace {

template <class... Values>
sql::Session::Selection select(const std::string& statement, const Values&... values) {
    // The values are bound in the order given, the first as $1. A statement without parameters
    // gets an empty array.
    const std::array<sql::Cell, sizeof...(Values)> parameters{toCell(values)...};
    return sql::session().select(statement, parameters);
}

template <class Number>
double binary(std::string_view bytes) {
    // Copied with memcpy because the bytes need not be aligned for the type. Too few bytes give 0,
    // extra ones are ignored, and the byte order is taken to be the machine's own.
    Number number = 0;
    if (bytes.size() >= sizeof number) std::memcpy(&number, bytes.data(), sizeof number);
    return number;
}

/// Two digits to a byte, after a first half byte that is not 0 for a negative number.
std::string packedDecimal(std::string_view bytes, int decimals) {
    // At most this many bytes are read after the first, which makes 33 digits with the one in the
    // first byte.
    constexpr std::size_t mostBytes = 16;
    if (bytes.empty()) return "0";
    // The bytes 01 23 45 give 1, then 123, then 12345 units, which with two decimals is 123.45.
    // With F1 as the first byte the result is negative.
    Units units = bytes[0] & 0xF;
    for (const unsigned char byte : bytes.substr(1, mostBytes)) units = units * 100 + (byte >> 4) * 10 + (byte & 0xF);
    return plainNumber(bytes[0] & 0xF0 ? -units : units, decimals);
}

/// The key of a related table as the current movement row, or else its employee, holds it.
bool primeFromCurrentRow(FileManager& table, std::string_view column) {
    // MLC is asked first, so a column that both tables have comes from the movement row and not
    // from the employee.
    for (const FileManager* source : std::initializer_list<FileManager*>{&MLC, &EMP}) {
        if (!findField(source->definition().fields, column)) continue;
        table.field(column).set(source->field(column));
        return true;
    }
    return false;
}

}  // namespace

std::string FNSQLFMT(std::string_view value) {
    return sql::literal(value);
}

std::string LEERVSV(std::string_view key, std::string_view, std::string_view, std::string_view fallback) {
    static const std::string statement = "SELECT DATO FROM VSV WHERE IDVARIABLE = $1";
    const auto rows = select(statement, key);
    // The fallback replaces a missing row only; a row with blank data gives an empty text.
    return rows->empty() ? std::string(fallback) : clip(sql::textOf(rows->front()[0]));
}

std::string VARCPTVGEN(std::string_view convenio, std::string_view concepto, std::string_view variable) {
    static const std::string statement =
        "SELECT DATO FROM CVRV WHERE CONVENIO = $1 AND CONCEPTO = $2 AND VARIABLE_ = $3";
    const auto rows = select(statement, convenio, concepto, variable);
    // A missing row and a blank value look the same to the caller.
    return rows->empty() ? std::string() : clip(sql::textOf(rows->front()[0]));
}

bool O_VERSELFSV() {
    static const std::string anyHidden = "SELECT 1 FROM KHD_OCULTO WHERE GRUPO = $1 LIMIT 1";
    static const std::string hiddenConcepts =
        "SELECT CONCEPTO FROM KHD_OCULTO WHERE GRUPO = $1 AND " + blankOr("EMPLEADO", "$2");
    // A group without any row here sees everything, which spares the second query.
    if (select(anyHidden, KHD.GRUPO)->empty()) return true;
    // A row with a blank concept hides all concepts of the employees it covers, and one with a
    // blank employee covers every employee. So a blank employee with concept "010" hides 010 for
    // the whole group.
    return std::ranges::none_of(*select(hiddenConcepts, KHD.GRUPO, KHD.SELFSV.EMPLEADO), [](const sql::CellRow& row) {
        const std::string concepto = clip(sql::textOf(row[0]));
        return concepto.empty() || concepto == clipView(KHD.SELFSV.CONCEPTO);
    });
}

// KHD.SELFSV keeps this employee and concept after the call.
bool maySee(std::string_view employee, std::string_view concepto) {
    KHD.SELFSV.EMPLEADO = employee;
    KHD.SELFSV.CONCEPTO = concepto;
    return O_VERSELFSV();
}

std::string VERDTR(std::string_view name) {
    // The indexes are few, and the engines disagree on the case of accented letters.
    static const std::string statement = "SELECT * FROM DTR ORDER BY INDICE";
    const auto rows = select(statement);
    const auto code = [](const sql::CellRow& row) { return sql::textOf(row[0]); };
    // An exact match is sought first, so that of two indexes differing only in case the one that
    // was asked for wins. The search relies on the code being the first column of DTR.
    auto found = std::ranges::find(*rows, clipView(name), code);
    if (found == rows->end())
        found = std::ranges::find_if(*rows, [&](const auto& row) { return sameText(code(row), name); });
    if (found == rows->end())
        DTR.clear();
    else
        DTR.setValues(*found);
    return DTR.INDICE;
}

std::string OCHGCAMPO(std::string_view text, std::string_view from, std::string_view to) {
    return replaceAll(text, from, to);
}

std::string ODRIVERPEGAR() {
    return clip(GLO.DRIVERPEGAR);
}

std::string FECHASTR(Date date) {
    return Picture("@d6.").show(date);
}

std::string O_RELACIONBSC(std::string_view table, std::string_view field, std::string_view key) {
    const auto missing = [](std::string_view what) { return clip(what).append(notFoundInDatabase); };
    FileManager* const file = findFile(trim(table));
    if (!file || !file->definition().stored()) return missing(table);
    const Field* const column = findField(file->definition().fields, trim(field));
    if (!column) return missing(field);
    // These two are the current rows, so their buffers are read as they stand; fetching would
    // replace the very row being worked on.
    if (file == &MLC || file == &EMP) return file->field(column->name).text();

    file->clear();
    const auto& keyColumns = file->definition().keys.front().columns;
    for (const std::string_view& keyColumn : keyColumns) {
        // The given key fills the last key column, and the columns before it come from the current
        // row. The last one is recognised by its address, not its text, so the loop variable must
        // remain a reference.
        if (&keyColumn == &keyColumns.back() && !isBlank(key))
            file->field(keyColumn).setText(clipView(key));
        else if (!primeFromCurrentRow(*file, keyColumn))
            return missing(table);
    }
    return file->fetch() ? file->field(column->name).text() : missing(file->field(keyColumns.back()).text());
}

bool givesDate(std::string_view table, std::string_view field) {
    const FileManager* const file = findFile(trim(table));
    const Field* const column = file ? findField(file->definition().fields, trim(field)) : nullptr;
    // Only the definitions are consulted, so no buffer changes; an unknown table or field gives
    // false.
    return column && column->type.kind == FieldKind::Date;
}

std::string O_TIPCAMPO(StoredType type, std::string_view digits, std::string_view bytes) {
    switch (type) {
        case StoredType::Long: return plainNumber(binary<Long>(bytes));
        case StoredType::Real: return plainNumber(binary<Real>(bytes));
        case StoredType::Byte: return plainNumber(binary<Byte>(bytes));
        case StoredType::Short: return plainNumber(binary<Short>(bytes));
        // The text ends at the first NUL, or takes all the bytes when there is none.
        case StoredType::String: return clip(fromWindows1252(bytes.substr(0, bytes.find('\0'))));
        case StoredType::Decimal:
            // The last character of digits is the number of decimals: "11.2" gives 2. Empty digits
            // give 0.
            return packedDecimal(bytes, digits.empty() ? 0 : std::clamp(digits.back() - '0', 0, 9));
    }
    return {};
}

// Returns 0 when a row was found and 1 when not, so it reads as an error code and not as a truth
// value. EMP must hold the employee beforehand.
Byte O_CNSHSL() {
    static const std::string statement =
        "SELECT * FROM HSL WHERE EMPLEADO = $1 AND FECHA <= $2 ORDER BY FECHA DESC LIMIT 1";
    // Without a salary date the limit is the far future, so the employee's latest row is taken.
    const Date last = EMP.F_SALARIO.empty() ? Date::of(9999, 12, 31) : EMP.F_SALARIO;
    return HSL.read(statement, std::array{toCell(EMP.EMPLEADO), toCell(last)}) ? 0 : 1;
}

// An unknown code gives 1, which leaves a product unchanged; a stored 0 is returned as 0.
Real O_FACTOR(std::string_view code) {
    return KHD_FACTOR.lookup(code) ? KHD_FACTOR.FACTOR : 1;
}

Real O_FCTHSL(std::string_view, std::string_view secondCode, std::string_view firstCode) {
    // Read in a statement of its own because the operands of a product have no fixed order of
    // evaluation. This way the second code is always looked up last, and KHD_FACTOR is left by
    // that lookup.
    const Real first = O_FACTOR(firstCode);
    return first * O_FACTOR(secondCode);
}

}  // namespace convenios
