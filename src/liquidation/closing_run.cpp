#include "liquidation/closing_run.h"

#include "liquidation/module_call.h"
#include "shell/calendar_queue.h"
#include "shell/classification.h"
#include "shell/plugin_call.h"
#include "shell/progress_area.h"
#include "shell/run_log.h"
#include "suite/states.h"

namespace convenios {
namespace {

std::string periodText(const CalendarKey& calendar) {
    return calendar.ANO + calendar.MES + calendar.PERIODO;
}

std::string describe(const CalendarKey& calendar) {
    return clip(calendar.CONVENIO) + " QCNV:Ano QCNV:Mes QCNV:Periodo " + periodText(calendar);
}

void ArmarFiltroClasificacion() {
    const ClassificationTerms terms = classificationTerms();
    GLO.FILTRADO = terms.condition();
    GLO.ORDEN = terms.order();
}

bool askToRegenerate(const CalendarKey& calendar, const std::string& key, const std::string& invoice) {
    if (ask("Para este Convenio periodo ya Existe Facturacion | Desea Regenerar ?",
            "Revise !" + clip(calendar.CONVENIO) + " " + periodText(calendar) + " " + key,
            {{Answer::Yes, "Si"}, {Answer::No, "No"}}, Answer::Yes) == Answer::Yes)
        return true;
    message("No lo borro No se Regenero", "Atencion", MessageIcon::Exclamation);
    RRU.add(" No lo borro No se Regenero QMLC:CNSFCT " + invoice);
    return false;
}

std::set<std::string> invoicesOf(const CalendarGroups& groups) {
    std::set<std::string> numbers;
    for (const auto& [key, group] : groups) numbers.insert(group.invoices.begin(), group.invoices.end());
    return numbers;
}

}  // namespace

ClosingSettings::ClosingSettings()
    : nativeExport(toNumber(LEERVSV("Zqwo:NativaMCH", "Exportacion Nativa 1-NOrvetix,2-GregPlain", "Numerica"))),
      accounting(nativeExport == 2),
      dateLocked(LEERVSV("circv:Ctrolfecha", "Control fecha", "Alfanumerica", "N") == "S"),
      traced(toNumber(LEERVSV("circv:Debug", "Visualizar Cierre de Convenios", "Numerica", "0")) != 0) {}

void ClosingRun::run(const std::string& procedure) {
    GLO.ORDEN = GLO.FILTRADO = "";
    if (GLO.IMPCLA) {
        if (!chooseClassification()) return;
        ArmarFiltroClasificacion();
    }
    const auto logSize = startRunLog("Para EL CIERRE DE CONVENIOS " + procedure);
    // Whatever ends the run early, the log is still shown: it may hold the errors of exports already sent.
    try {
        if (regenerationAgreed()) {
            invoiceCalendars();
            VerificarCierre();
            GLO.ORDEN = GLO.FILTRADO = "";
        }
    } catch (const ClosingStopped&) {
    } catch (const DatabaseError& error) {
        message(std::string("El cierre se interrumpió.|") + error.what(), "Revise", MessageIcon::Stop);
    }
    MostrarBitacora(logSize);
}

void ClosingRun::trace(const std::string& line) const {
    if (settings_.traced) RRU.add(line);
}

bool ClosingRun::regenerationAgreed() {
    asked_ = creaqmlc(settings_.traced);
    int refusals = 0;
    for (const auto& [calendar, groups] : asked_) {
        for (const auto& [key, group] : groups) {
            trace(" ver borra facturacion QMLC:CNSFCT " + group.CNSFCT);
            if (!group.CNSFCT.empty() && !askToRegenerate(calendar, key, group.CNSFCT)) ++refusals;
        }
    }
    if (refusals == 0) return true;
    message("YA Existe Facturacion", "Proceso No continuado", MessageIcon::Stop);
    RRU.add(" No lo borro No se Regenero NBORRADOS# " + std::to_string(refusals));
    return false;
}

void ClosingRun::invoiceCalendars() {
    for (QcnvRow& calendar : GLO.QCNV) {
        takePeriod(calendar);
        if (ValidarCalendarioCierre())
            EjecutarPoliticaCierre(calendar);
        else if (!isOpenCalendar(CPV.ESTADO))
            closedBefore_.insert(calendar);
    }
}

/// The module, the accounting export and the new state of a calendar are one transaction that holds the calendar:
/// two workstations never invoice or export it twice, and a state that cannot be written leaves nothing behind.
void ClosingRun::EjecutarPoliticaCierre(QcnvRow& calendar) {
    std::optional<Plugin> module;
    // One whose module ran in an earlier run of the window is only closed.
    if (calendar.ESTADO != "1") {
        module.emplace(GLO.PATHDLL, CNV.PLTFCT);
        if (!module->exists()) return message("Politica " + module->path(), " No ubicada ", MessageIcon::Stop);
    }
    // The module's set statements read the calendar's movement, which a bulk load may have just filled.
    if (module) sql::freshenStatistics();
    if (const Telling tell = invoiceAndClose(calendar, module ? &*module : nullptr)) tell();
}

ClosingRun::Telling ClosingRun::invoiceAndClose(QcnvRow& calendar, const Plugin* module) {
    const CalendarId id = currentCalendar();
    CalendarLock lock(id);
    if (!lock.open(id)) {
        closedBefore_.insert(calendar);
        return [id] { message(CalendarLock::refusal(id) + "|No se escribió nada.", "Revise", MessageIcon::Stop); };
    }
    // The user was asked before the lock, and another workstation may have invoiced the calendar since.
    const auto asked = asked_.find(calendar);
    if (invoicesOf(leermlc(false)) != invoicesOf(asked == asked_.end() ? CalendarGroups{} : asked->second))
        return [id] {
            message("El calendario " + id.describe() +
                        " se facturó en otra estación mientras tanto.|No se escribió nada; ciérrelo de nuevo para "
                        "decidir si se regenera.",
                "Revise", MessageIcon::Stop);
        };
    if (module) {
        GLO.TREG = 0;
        GLO.STRING = GLO.GEN_IMS;
        const Plugin::Result result = callGuarded(*module);
        if (result.failed()) return [module, result] { tellModuleFailure(*module, result); };
        if (settings_.nativeExport == 2)
            settings_.accounting.EjecutarSpExportacion();
        else if (settings_.nativeExport != 0 && GLO.TREG <= 0)
            return [] {
                message("Proceso No Terminado Satisfactoriamente ", "Por Continua , Revise ", MessageIcon::Stop);
            };
    }
    return ActualizarEstadoCalendario(calendar, lock);
}

/// A calendar whose groups all carry an invoice is closed. The queue marks one whose module ran, once that is kept.
ClosingRun::Telling ClosingRun::ActualizarEstadoCalendario(QcnvRow& calendar, CalendarLock& lock) {
    const CalendarGroups groups = leermlc(settings_.traced);
    const auto invoiced = std::ranges::count_if(groups, [](const auto& group) { return group.second.whollyInvoiced; });
    if (groups.empty() || invoiced < std::ssize(groups)) {
        if (!groups.empty()) {
            RRU.add("  NROQUEHAY# " + std::to_string(groups.size()) + " NROCERRADOS# " + std::to_string(invoiced));
            RRU.add("  Calendario no Cerrado QCNV:convenio " + describe(calendar));
        }
        lock.commit();
        calendar.ESTADO = "1";
        return {};
    }
    if (!CPV.lookup(calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO)) {
        lock.commit();
        calendar.ESTADO = "1";
        RRU.add("  Calendario no Ubicado QCNV:convenio " + describe(calendar));
        return [calendar = CalendarKey(calendar)] {
            message("Calendario no Ubicado " + describe(calendar), "Revise", MessageIcon::Stop);
        };
    }
    const sql::CellRow before = CPV.values();
    CPV.ESTADO = "1";
    if (const Status status = CPV.update(before); status.failed()) {
        const std::string fault = " ESTADO DEL Calendario no SE PUDO ACTUALIZAR " + describe(calendar);
        RRU.add(" " + fault + " Revise " + status.describe());
        return [fault, status] { message(fault, "Revise " + status.describe(), MessageIcon::Stop); };
    }
    lock.commit();
    calendar.ESTADO = "1";
    closed_.insert(calendar);
    trace("  Calendario Cerrado QCNV:convenio " + describe(calendar));
    return {};
}

/// The trace of what is invoiced of the calendar in the period globals, within the classification.
void ClosingRun::hasInvoicedRows() const {
    const std::string statement = calendarMovementStatement() +
                                  (isBlank(GLO.FILTRADO) ? "" : " AND " + clip(GLO.FILTRADO)) + "  ORDER BY " +
                                  (isBlank(GLO.ORDEN) ? "" : clip(GLO.ORDEN) + ",") + "MLC.CPTCNV";
    trace(" ");
    trace(" En verifica " + statement);
    GLO.TREG = 0;
    for (Rows rows = readCalendarMovement(statement); rows.next(); display()) {
        const bool invoiced = !isBlank(MLC.REFERENCIA2);
        if (invoiced) ++GLO.TREG;
        RRU.add(" EN EL CICLO " + MLC.CONVENIO + " MLC:REFERENCIA2 " + MLC.REFERENCIA2 + " MLC.CPTCNV " + MLC.CPTCNV);
        if (invoiced) RRU.add("       Mueve Glo:TReg " + std::to_string(GLO.TREG));
    }
}

/// Success is told only when every queued calendar was closed. Those that were not stay queued, unless another
/// workstation closed them.
void ClosingRun::VerificarCierre() {
    if (settings_.traced) {
        for (const QcnvRow& calendar : GLO.QCNV) {
            takePeriod(calendar);
            hasInvoicedRows();
        }
    }
    // The bars end where the run did, at the share of the queued calendars that it closed, while its message is read.
    moveBars(static_cast<double>(closed_.size()), static_cast<double>(GLO.QCNV.size()), 1, 1);
    if (closed_.size() == GLO.QCNV.size())
        message("Proceso Terminado Satisfactoriamente ", "OK", MessageIcon::Stop);
    else
        message("Proceso NO Terminado Satisfactoriamente ", "Por Verifica Revise", MessageIcon::Stop);
    GLO.QCNV.removeIf(
        [&](const QcnvRow& calendar) { return closed_.contains(calendar) || closedBefore_.contains(calendar); });
}

}  // namespace convenios
