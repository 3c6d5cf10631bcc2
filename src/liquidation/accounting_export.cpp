/*
 * Turns settings and the current period into one EXEC statement that hands a calendar's invoicing
 * to a stored procedure. The settings are read once, at construction, while the calendar comes
 * from the period globals at the moment of sending, so those must already hold the right calendar.
 * A failed status ends as lines in the run log, and the caller gets no result to test.
 */
#include "liquidation/accounting_export.h"

#include "data/globals.h"
#include "data/run_log_file.h"
#include "data/tables.h"
#include "runtime/picture.h"
#include "sql/dialect.h"
#include "suite/support.h"

namespace convenios {

AccountingExport::AccountingExport(bool configured)
    : dateType_(LEERVSV("circv:TipoFecha", "Cierre de Convenios Tipo de Fecha", "Alfanumerica", "T")) {
    // Stopping here leaves engine_ blank, and that blank is what makes EjecutarSpExportacion
    // return before it builds anything.
    if (!configured) return;
    engine_ = LEERVSV("Zqwo:Motor", "Motor de Base de datos Utilizado", "Alfanumerica");
    prefix_ = LEERVSV("Zqrb:PMPrefijo", "Prefijo para VENTAS GP", "Alfanumerica");
    procedure_ = LEERVSV("Zqrb:Storecnv", "Nombre sp exportacion facturacion", "Alfanumerica");
    checkbook_ = LEERVSV("Zqrb:CodChequera", "Codigo de la Chequera Greg Plain", "Alfanumerica");
    currency_ = LEERVSV("Zqwo:CodMoneda", "Codigo de la Moneda Greg Plain", "Alfanumerica", "1008");
    database_ = LEERVSV("Zqwo:NombreNBD", "Codigo de la Base de Datos Greg Plain", "Alfanumerica");
    user_ = LEERVSV("Zqwo:usuarioBD", "Codigo de usuario Base de Datos Greg Plain", "Alfanumerica");
    updatesBatch_ = toNumber(LEERVSV("Zqwo:actlote", "Actualizar Totales Lote de GP", "Numerica", "1"));
    batch_ = LEERVSV("Zqrb:IDlote", "NOMBRE Lote de GP", "Alfanumerica");
    documentId_ = LEERVSV("Zqrb:IDdocto", "ID docto de ventas GP", "Alfanumerica", "FVE");
}

std::string AccountingExport::statement() const {
    // With "T" the year and month are today's, so a run in March sends month 03 whatever month the
    // calendar has. Any other value sends GLO.ANO and GLO.MES. The period is GLO.PRD in both
    // cases.
    const bool datedToday = sameText(dateType_, "T");
    const std::string year = datedToday ? std::to_string(today().year()) : clip(GLO.ANO);
    const std::string month = datedToday ? format(today().month(), "@n02") : clip(GLO.MES);
    // The arguments go by position, so their order must match the procedure's parameters.
    return " EXEC " + clip(procedure_) + "  " +
           join({FNSQLFMT(GLO.CONVENIO), FNSQLFMT(year), FNSQLFMT(month), FNSQLFMT(GLO.PRD), FNSQLFMT(batch_),
                    plainNumber(Decimal<0>(toNumber(currency_))), FNSQLFMT(user_), FNSQLFMT(checkbook_),
                    FNSQLFMT(database_), FNSQLFMT(prefix_), plainNumber(Decimal<0>(updatesBatch_)),
                    FNSQLFMT(documentId_), FNSQLFMT(dateType_)},
               " , ");
}

void AccountingExport::EjecutarSpExportacion() const {
    if (isBlank(engine_)) return;
    const std::string call = statement();
    // The name is joined into the statement unquoted, so one that is not an identifier gets a
    // Rejected status here and never reaches the database. A blank name skips that check.
    const Status status = isBlank(procedure_) || sql::isIdentifier(clip(procedure_))
                              ? PLT.execute(call)
                              : Status{Status::Rejected, "El nombre del procedimiento no es válido; no se envió"};
    if (!status.failed()) return;
    RRU.add("Error de Ejecucion de procedimiento: " + clip(procedure_) + "Por ");
    RRU.add(status.driverMessage);
    RRU.add("Sintaxis enviada " + call);
}

}  // namespace convenios
