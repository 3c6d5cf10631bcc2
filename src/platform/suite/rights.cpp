/*
 * Loads the signed-in user into the globals and answers what that user's group may run and which
 * controls are restricted. O_VERIFI() finds the group through the user's row and then reads the
 * group's permission row; LEERSPR() and LEERSCC() read the field security. The answers pass
 * through shared table buffers, so each check replaces the row that the one before it left there.
 */
#include "suite/rights.h"

#include "data/globals.h"
#include "data/tables.h"
#include "ui/messages.h"

namespace convenios {

// The order counts: the company's row is looked up with GLO.CIAUSR, which comes from the user's
// row read first.
void signIn(std::string_view user) {
    KHD_USUARIO.lookup(user);
    KHD.USUARIO = user;
    KHD.APLICACION = "CONVENIOS";
    KHD.CNFOPCION = CONVENIOS_VERSION;
    KHD.GRUPO = KHD_USUARIO.GRUPO;
    KHD.COMPANIA = KHD_USUARIO.COMPANIA;
    GLO.USUARIO = user;
    GLO.CIAUSR = KHD_USUARIO.COMPANIA;
    EPR.lookup(GLO.CIAUSR);
    GLO.NIT = EPR.NIT;
    GLO.EMPRESA = EPR.RAZONSOCIAL;
}

bool O_VERIFI(std::string_view user, std::string_view, std::string_view procedure) {
    static const std::string ownRow =
        "SELECT * FROM KHD_PERMISO WHERE GRUPO = $1 AND UPPER(PROCESO) = $2 ORDER BY PROCESO";
    // An unknown user skips both reads below, and the flags would then come from the row of an
    // earlier check. The group's own row for the procedure wins over its "*" row, which is tried
    // only when the first is absent.
    KHD_PERMISO.clear();
    const bool granted = KHD_USUARIO.lookup(user) &&
                         (KHD_PERMISO.read(ownRow, std::array{toCell(KHD_USUARIO.GRUPO), toCell(upper(procedure))}) ||
                             KHD_PERMISO.lookup(KHD_USUARIO.GRUPO, "*"));
    KHD.A_ADI = KHD_PERMISO.A_ADI;
    KHD.A_MOD = KHD_PERMISO.A_MOD;
    KHD.A_BOR = KHD_PERMISO.A_BOR;
    KHD.A_VERONLY = KHD_PERMISO.A_VERONLY;
    return granted;
}

void tellRefused() {
    ui::message(
        "El usuario " + KHD.USUARIO + " no tiene permiso para esta opción.", "Sin permiso", ui::MessageIcon::Stop);
}

std::string LEERSPR(std::string_view, std::string_view procedure) {
    static const std::string statement = "SELECT * FROM KHD_CONTROL WHERE UPPER(PROCESO) = $1 LIMIT 1";
    return KHD_CONTROL.read(statement, std::array{toCell(upper(procedure))}) ? "1" : "0";
}

std::string LEERSCC(std::string_view, std::string_view procedure, std::string_view control, std::string_view group) {
    static const std::string statement =
        "SELECT * FROM KHD_CONTROL WHERE GRUPO = $1 AND UPPER(PROCESO) = $2 AND UPPER(CONTROL) = $3 ORDER BY CONTROL";
    if (!KHD_CONTROL.read(statement, std::array{toCell(group), toCell(upper(procedure)), toCell(upper(control))}))
        return "  ";
    // Each part is padded so that an empty one still holds its place: "1" with an empty VER gives
    // "1 ", and VER stays the second character.
    return padRight(KHD_CONTROL.NOEJEC, 1) + padRight(KHD_CONTROL.VER, 1);
}

}  // namespace convenios
