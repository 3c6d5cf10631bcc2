/*
 * Reads a calendar's movement and gathers its rows into groups by the chosen classification,
 * noting which invoices each group carries. The work passes through shared globals: takePeriod
 * sets the period, the check loads CPV and CNV, and each row read lands in MLC with its invoice
 * looked up in FCT. The period must therefore be set before anything else here is called.
 */
#include "liquidation/closing_groups.h"

#include "data/run_log_file.h"
#include "shell/calendar_queue.h"
#include "suite/states.h"

namespace convenios {
namespace {

/// The columns of a classification: its own for the known names, otherwise those that the criterion gives.
std::string ValorClasificador(const QclRow& criterion) {
    static const std::map<std::string, std::string> known = {{"AREA", "AREA"}, {"DEPARTAMENTO", "DPTO"},
        {"CENTRO COSTO", "CCOSTO"}, {"OFICIO", "OFICIO"}, {"UBICACION", "UBICACION"}, {"GRUPO", "GRUPO"},
        {"SUBGRUPO", "SUBGRUPO"}, {"NIVEL", "NIVEL"}, {"CLASEEMPLEADO", "CLASE_EMP"}, {"DIVISION", "DIVISION"},
        {"SUBDIVISION", "SUBDIVISION"}, {"PROYECTO", "PROYECTO"}, {"SECCION", "SECCION"}, {"SUC_CIA", "SUC_CIA"},
        {"NOMINA", "TIPO_NOM,CLASE_NOM"}, {"RELACION LABORAL", "REL_LABORAL"}, {"RELACION SINDICAL", "REL_SINDICAL"}};
    // The name is compared in upper case, so "Nomina" finds NOMINA and yields two columns,
    // TIPO_NOM and CLASE_NOM.
    const auto found = known.find(upper(clipView(criterion.CLASIFICA)));
    return found == known.end() ? clip(criterion.CAMPO) : found->second;
}

/// The fields of MLC that make up a group's key.
std::vector<Variable> keyFields() {
    std::vector<Variable> fields;
    for (const QclRow& criterion : GLO.QCL) {
        if (!criterion.chosen()) continue;
        // Only the part after a dot is looked up, so "MLC.AREA" gives AREA; without a dot, npos +
        // 1 wraps to 0 and the whole name is kept. Columns that MLC lacks add nothing to the key.
        for (const std::string& column : split(ValorClasificador(criterion), ','))
            if (const Field* field = findField(layoutOf<MlcRecord>(), trim(column.substr(column.find('.') + 1))))
                fields.push_back(MLC.field(field->name));
    }
    return fields;
}

// Builds the key from the row now in MLC, so it must be called again after each rows.next(). With
// no fields the key is empty and the whole calendar forms one group.
std::string ArmarRompimiento(const std::vector<Variable>& fields) {
    std::string key;
    for (const Variable& field : fields) key += clip(field.text());
    return key;
}

}  // namespace

CalendarGroups leermlc(bool traced) {
    const std::string statement = calendarMovementStatement();
    if (traced) RRU.add(" INICIA   leermlc " + statement);
    const std::vector<Variable> fields = keyFields();
    const ReadCache invoices;
    CalendarGroups groups;
    for (Rows rows = readCalendarMovement(statement); rows.next(); display()) {
        FCT.lookup(MLC.REFERENCIA2);
        const auto [entry, added] = groups.try_emplace(ArmarRompimiento(fields));
        ClosingGroup& group = entry->second;
        // Rows with invoices F1, none and F2 leave CNSFCT at F1, invoices holding F1 and F2, and
        // whollyInvoiced false; no later row sets it back to true.
        if (group.CNSFCT.empty()) group.CNSFCT = FCT.CNSFCT;
        if (FCT.CNSFCT.empty())
            group.whollyInvoiced = false;
        else
            group.invoices.insert(FCT.CNSFCT);
        if (added && traced)
            RRU.add(" ADD QMLC MLC:REFERENCIA2 " + MLC.REFERENCIA2 + " QMLC:CNSFCT " + group.CNSFCT + " QMLC:rpmto " +
                    entry->first);
    }
    return groups;
}

std::string calendarMovementStatement() {
    return "Select * FROM MLC  WHERE " + calendarCondition();
}

// Ends without a trailing operator, so callers can append further AND terms or an ORDER BY.
std::string calendarCondition() {
    return " MLC.CONVENIO  = " + FNSQLFMT(GLO.CONVENIO) + " AND  MLC.ANO       = " + FNSQLFMT(GLO.ANO) +
           " AND  MLC.MES       = " + FNSQLFMT(GLO.MES) + " AND  MLC.PERIODO   = " + FNSQLFMT(GLO.PRD);
}

Rows readCalendarMovement(const std::string& statement) {
    Rows rows = MLC.query(statement);
    if (!rows.failed()) return rows;
    // A message box here would keep the transaction open until the user answered, so the rejection
    // travels up to EjecutarPoliticaCierre, which shows it once the transaction is undone.
    if (sql::transactionOpen()) throw MovementRejected{statement, rows.status()};
    stopRejected(statement, rows.status());
}

// The final throw keeps the promise never to return, which lets readCalendarMovement end without a
// return value. ClosingRun::run catches it and still shows the log.
void stopRejected(const std::string& statement, const Status& status) {
    setClipboard(statement);
    stop(std::to_string(status.code) + " " + status.driverMessage + " " + statement);
    throw ClosingStopped();
}

bool ValidarCalendarioCierre() {
    bool passed = true;
    // A fault does not end the check: all four tests run, so one calendar can bring several
    // messages. Each lookup must stay ahead of the test that reads its record.
    const auto require = [&](bool holds, const std::string& fault) {
        if (holds) return;
        message(fault, "Revise", MessageIcon::Stop);
        RRU.add(" " + fault);
        passed = false;
    };
    require(CPV.lookup(GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD), "Calendario no Ubicado");
    require(isOpenCalendar(CPV.ESTADO), "Calendario Cerrado");
    require(CNV.lookup(GLO.CONVENIO), "No existe el Convenio ");
    require(!isBlank(CNV.PLTFCT), "No existe politica de Cierre ");
    return passed;
}

ClosingGroups creaqmlc(bool traced) {
    if (traced) RRU.add(" INICIA   creaqmlc ");
    ClosingGroups groups;
    for (const QcnvRow& calendar : GLO.QCNV) {
        takePeriod(calendar);
        // A calendar that fails its check gets no entry, while one that passes without movement
        // gets an empty set of groups.
        if (ValidarCalendarioCierre()) groups[calendar] = leermlc(traced);
    }
    return groups;
}

}  // namespace convenios
