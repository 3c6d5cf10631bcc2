/*
 * Makes the time-based consecutive, finds a novelty's holder in EMP for type "E" and in PRO for
 * any other type, and settles a code by lookup or selection list.
 */
#include "novelties/novelty.h"

#include "data/tables.h"
#include "runtime/picture.h"
#include "suite/selection_lists.h"

namespace convenios {

// The clock reading is not padded, so the length varies with the time of day.
std::string clockConsecutive() {
    return format(today(), "@d12") + std::to_string(timeOfDay().number);
}

std::string noveltyHolderName() {
    if (NVNV.TP_TERCERO == "E") {
        EMP.lookup(NVNV.EMPLEADO);
        return EMP.fullName();
    }
    PRO.lookup(NVNV.EMPLEADO);
    return PRO.RAZONSOCIAL;
}

// The code goes into the table's field first, because fetch searches by it. A blank typed code is
// accepted, and cancelling the list fails only a typed code.
bool resolveCode(Variable code, bool typed, FileManager& table, std::string_view column, void (*list)()) {
    table.field(column).set(code);
    if (typed && (code.empty() || table.fetch())) return true;
    if (!selectFrom(list)) return !typed;
    code.set(table.field(column));
    return true;
}

}  // namespace convenios
