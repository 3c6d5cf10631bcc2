#include "liquidation/closing_run.h"

#include "liquidation/module_call.h"
#include "shell/calendar_queue.h"
#include "shell/classification.h"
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

bool ClosingRun::regenerationAgreed() const {
    int refusals = 0;
    for (const auto& [calendar, groups] : creaqmlc(settings_.traced)) {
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
        if (calendar.ESTADO == "1") continue;
        takePeriod(calendar);
        if (ValidarCalendarioCierre())
            EjecutarPoliticaCierre(calendar);
        else if (!isClosedCalendar(CPV.ESTADO))
            notRun_.insert(calendar);
    }
}

void ClosingRun::EjecutarPoliticaCierre(QcnvRow& calendar) {
    const Plugin module(GLO.PATHDLL, CNV.PLTFCT);
    GLO.TREG = 0;
    const bool found = module.exists();
    if (found)
        GLO.STRING = GLO.GEN_IMS;
    else
        message("Politica " + module.path(), " No ubicada ", MessageIcon::Stop);
    if (!found || !callModule(module)) {
        notRun_.insert(calendar);
        return;
    }
    if (settings_.nativeExport == 2)
        settings_.accounting.EjecutarSpExportacion();
    else if (settings_.nativeExport != 0 && GLO.TREG <= 0)
        return message("Proceso No Terminado Satisfactoriamente ", "Por Continua , Revise ", MessageIcon::Stop);
    calendar.ESTADO = "1";
}

/// Of the calendar in the period globals, within the classification.
bool ClosingRun::hasInvoicedRows() const {
    const std::string statement = calendarMovementStatement() +
                                  (isBlank(GLO.FILTRADO) ? "" : " AND " + clip(GLO.FILTRADO)) + "  ORDER BY " +
                                  (isBlank(GLO.ORDEN) ? "" : clip(GLO.ORDEN) + ",") + "MLC.CPTCNV";
    trace(" ");
    trace(" En verifica " + statement);
    GLO.TREG = 0;
    for (Rows rows = readCalendarMovement(statement); rows.next(); display()) {
        const bool invoiced = !isBlank(MLC.REFERENCIA2);
        if (invoiced) ++GLO.TREG;
        if (!settings_.traced) continue;
        RRU.add(" EN EL CICLO " + MLC.CONVENIO + " MLC:REFERENCIA2 " + MLC.REFERENCIA2 + " MLC.CPTCNV " + MLC.CPTCNV);
        if (invoiced) RRU.add("       Mueve Glo:TReg " + std::to_string(GLO.TREG));
    }
    return GLO.TREG > 0;
}

void ClosingRun::VerificarCierre() {
    std::size_t verified = 0;
    for (const QcnvRow& calendar : GLO.QCNV) {
        takePeriod(calendar);
        if (hasInvoicedRows() && !notRun_.contains(calendar)) ++verified;
    }
    const bool all = verified == GLO.QCNV.size();
    if (all)
        message("Proceso Terminado Satisfactoriamente ", "OK", MessageIcon::Stop);
    else
        message("Proceso NO Terminado Satisfactoriamente ", "Por Verifica Revise", MessageIcon::Stop);
    // The bars end where the run did: at the share of the calendars wholly invoiced.
    moveBars(static_cast<double>(verified), static_cast<double>(GLO.QCNV.size()), 1, 1);
    if (verified == 0) return;
    const std::set<CalendarKey> closed = ActualizarEstadoCalendarios();
    GLO.QCNV.removeIf([&](const QcnvRow& calendar) { return all || closed.contains(calendar); });
}

std::set<CalendarKey> ClosingRun::ActualizarEstadoCalendarios() const {
    std::set<CalendarKey> closed;
    for (const auto& [calendar, groups] : creaqmlc(settings_.traced)) {
        if (groups.empty() || notRun_.contains(calendar)) continue;
        const auto invoiced =
            std::ranges::count_if(groups, [](const auto& group) { return group.second.whollyInvoiced; });
        if (invoiced < std::ssize(groups)) {
            RRU.add("  NROQUEHAY# " + std::to_string(groups.size()) + " NROCERRADOS# " + std::to_string(invoiced));
            RRU.add("  Calendario no Cerrado QCNV:convenio " + describe(calendar));
        } else if (closeCalendar(calendar)) {
            closed.insert(calendar);
        }
    }
    return closed;
}

bool ClosingRun::closeCalendar(const CalendarKey& calendar) const {
    if (!CPV.lookup(calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO)) {
        message("Calendario no Ubicado " + describe(calendar), "Revise", MessageIcon::Stop);
        RRU.add("  Calendario no Ubicado QCNV:convenio " + describe(calendar));
        return false;
    }
    const sql::CellRow before = CPV.values();
    CPV.ESTADO = "1";
    if (const Status status = CPV.update(before); status.failed()) {
        const std::string fault = " ESTADO DEL Calendario no SE PUDO ACTUALIZAR " + describe(calendar);
        message(fault, "Revise " + status.describe(), MessageIcon::Stop);
        RRU.add(" " + fault + " Revise " + status.describe());
        return false;
    }
    trace("  Calendario Cerrado QCNV:convenio " + describe(calendar));
    return true;
}

}  // namespace convenios
