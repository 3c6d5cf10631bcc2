// The suite's liquidation support library: SQL literals, settings, structure indexes and salary factors.
#pragma once

#include <string>
#include <string_view>

#include "runtime/date.h"

namespace convenios {

/// The value as a complete SQL literal, without its trailing blanks.
std::string FNSQLFMT(std::string_view value);

/// A system variable: its row's DATO, a blank one included, or the default when it has no row. The description and
/// the type ("Numerica" or "Alfanumerica") document the variable where it is read.
std::string LEERVSV(
    std::string_view key, std::string_view description, std::string_view type, std::string_view fallback = {});

/// A variable of one concept of one convenio; blank when there is none.
std::string VARCPTVGEN(std::string_view convenio, std::string_view concepto, std::string_view variable);

/// Whether the user may see the employee, and the concept if one is given, in `KHD.SELFSV`.
bool O_VERSELFSV();
/// Fills `KHD.SELFSV` and asks.
bool maySee(std::string_view employee, std::string_view concepto = {});

/// The code of the structure index of that name in any letter case, with its row in DTR; otherwise blank, with DTR
/// cleared.
std::string VERDTR(std::string_view name);

std::string OCHGCAMPO(std::string_view text, std::string_view from, std::string_view to);
/// The database's concatenation operator.
std::string ODRIVERPEGAR();
/// "31.03.2026"
std::string FECHASTR(Date date);

/// What a result of O_RELACIONBSC holds when nothing was found.
inline constexpr std::string_view notFoundInDatabase = " No encontrado en la Base de Datos";

/// A field as text: of MLC and EMP from the current record, of another table from the row with that key. Key columns
/// that are not given come from the same-named fields of MLC, then EMP; a given key fills the last column.
std::string O_RELACIONBSC(std::string_view table, std::string_view field, std::string_view key = {});
/// Whether that field, as O_RELACIONBSC finds it, is a date, which it gives as its day number.
bool givesDate(std::string_view table, std::string_view field);

enum class StoredType { Long = 1, Real = 2, String = 3, Byte = 5, Short = 6, Decimal = 8 };

/// A field's bytes in a record image as text. The last character of `digits` counts a DECIMAL's decimals.
std::string O_TIPCAMPO(StoredType type, std::string_view digits, std::string_view bytes);

/// Reads the latest HSL row of the employee in EMP, not after `EMP.F_SALARIO` when that is set. 0 when there is one.
Byte O_CNSHSL();
/// The multiplier of a factor code; 1 for an unknown one.
Real O_FACTOR(std::string_view code);
Real O_FCTHSL(std::string_view employee, std::string_view secondCode, std::string_view firstCode);

}  // namespace convenios
