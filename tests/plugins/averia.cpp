// Closings that invoice the period and then fail, each in its own way. Copied under another name, the module offers
// the entry of that name.
#include <stdexcept>

#include "data/globals.h"
#include "data/tables.h"
#include "shell/statements.h"
#include "sql/session.h"

using namespace convenios;

namespace {

/// Invoice 99 for the whole period, written without a transaction of the module's own.
void invoice() {
    MLC.execute("UPDATE MLC SET REFERENCIA2 = '99' WHERE " + periodCondition("MLC.")).orThrow();
    FCT.record() = {"99", GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD, GLO.F_CIERRE, CNV.IDTERCERO, 1};
    FCT.insert().orThrow();
    GLO.TREG = 1;
}

}  // namespace

/// Breaks down once it has written.
extern "C" void AVERIA() {
    invoice();
    throw std::runtime_error("se cortó la luz");
}

/// Returns with a transaction that it opened still open.
extern "C" void ABIERTO() {
    sql::session().begin().orThrow();
    invoice();
}

/// Writes, then tells that it invoiced nothing.
extern "C" void CORTO() {
    Transaction transaction;
    invoice();
    transaction.commit();
    GLO.TREG = 0;
}

/// Confirms the program's transaction itself, with a statement of its own, and then its own transaction fails.
extern "C" void CONFIRMA() {
    Transaction transaction;
    invoice();
    static_cast<void>(MLC.execute("COMMIT"));
    transaction.commit();
}
