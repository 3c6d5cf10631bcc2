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

/// "E01, E02 y 3 más", for the user.
std::string namedEmployees(const std::vector<std::string>& employees) {
    constexpr std::size_t shown = 10;
    std::vector<std::string> named(employees.begin(), employees.begin() + std::min(shown, employees.size()));
    std::string text = join(named, ", ");
    if (employees.size() > shown) text += " y " + std::to_string(employees.size() - shown) + " más";
    return text;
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
        if (ValidarCalendarioCierre()) {
            EjecutarPoliticaCierre(calendar);
        } else if (!isOpenCalendar(CPV.ESTADO)) {
            settle(calendar, Outcome::ClosedBefore, "Calendario Cerrado");
        } else {
            settle(calendar, Outcome::PassedOver, "no pasó la revisión del calendario");
        }
    }
}

void ClosingRun::settle(const CalendarKey& calendar, Outcome::Kind kind, std::string why) {
    outcomes_.try_emplace(calendar, Outcome{kind, std::move(why)});
}

const ClosingRun::Outcome* ClosingRun::outcomeOf(const CalendarKey& calendar) const {
    const auto found = outcomes_.find(calendar);
    return found == outcomes_.end() ? nullptr : &found->second;
}

/// The module, the accounting export and the new state of a calendar are one transaction that holds the calendar:
/// two workstations never invoice or export it twice, and a state that cannot be written leaves nothing behind.
void ClosingRun::EjecutarPoliticaCierre(QcnvRow& calendar) {
    std::optional<Plugin> module;
    // One whose module ran in an earlier run of the window is only closed.
    if (calendar.ESTADO != "1") {
        module.emplace(GLO.PATHDLL, CNV.PLTFCT);
        if (!module->exists()) {
            fell(calendar, "Politica " + module->path() + " No ubicada");
            return message("Politica " + module->path(), " No ubicada ", MessageIcon::Stop);
        }
    }
    // The module's set statements read the calendar's movement, which a bulk load may have just filled.
    if (module) sql::freshenStatistics();
    const CalendarId id = currentCalendar();
    Telling tell;
    // Whatever goes wrong inside, the calendar's transaction is undone before the user hears of it.
    try {
        tell = invoiceAndClose(calendar, module ? &*module : nullptr);
    } catch (const MovementRejected& rejected) {
        fell(calendar, rejected.status.describe());
        stopRejected(rejected.statement, rejected.status);
    } catch (const DatabaseError& error) {
        // Held too long by another workstation, or its work refused at the end: the others go on.
        const std::string why = error.what();
        fell(calendar, why);
        tell = [id, why] {
            message("El calendario " + id.describe() + " no se cerró.|" + why + "|No se escribió nada.", "Revise",
                MessageIcon::Stop);
        };
    }
    if (tell) tell();
}

ClosingRun::Telling ClosingRun::invoiceAndClose(QcnvRow& calendar, const Plugin* module) {
    const CalendarId id = currentCalendar();
    CalendarLock lock(id);
    if (!lock.open(id)) {
        settle(calendar, Outcome::ClosedBefore, CalendarLock::refusal(id));
        return [id] { message(CalendarLock::refusal(id) + "|No se escribió nada.", "Revise", MessageIcon::Stop); };
    }
    // What the liquidation did not see would never be invoiced: the calendar waits for it to be liquidated again.
    if (const std::vector<std::string> employees = new_novelties::of(id); !employees.empty()) {
        const std::string named = namedEmployees(employees);
        settle(calendar, Outcome::NewNovelties, "novedades posteriores a la liquidación de " + named);
        return [id, named] {
            message("El calendario " + id.describe() + " no se cerró: tiene novedades de " + named +
                        " registradas después de su liquidación.|Liquídelo de nuevo y ciérrelo después. No se "
                        "escribió nada.",
                "Revise", MessageIcon::Stop);
        };
    }
    // The user was asked before the lock, and another workstation may have invoiced the calendar since.
    const auto asked = asked_.find(calendar);
    if (invoicesOf(leermlc(false)) != invoicesOf(asked == asked_.end() ? CalendarGroups{} : asked->second)) {
        fell(calendar, "se facturó en otra estación mientras tanto");
        return [id] {
            message("El calendario " + id.describe() +
                        " se facturó en otra estación mientras tanto.|No se escribió nada; ciérrelo de nuevo para "
                        "decidir si se regenera.",
                "Revise", MessageIcon::Stop);
        };
    }
    if (module) {
        handedOver_ = true;
        GLO.TREG = 0;
        GLO.STRING = GLO.GEN_IMS;
        const Plugin::Result result = callGuarded(*module);
        if (result.failed()) {
            fell(calendar, "Politica " + module->path() + " " + result.reason);
            return [module, result] { tellModuleFailure(*module, result); };
        }
        if (settings_.nativeExport == 2) {
            settings_.accounting.EjecutarSpExportacion();
        } else if (settings_.nativeExport != 0 && GLO.TREG <= 0) {
            fell(calendar, "Proceso No Terminado Satisfactoriamente");
            return [] {
                message("Proceso No Terminado Satisfactoriamente ", "Por Continua , Revise ", MessageIcon::Stop);
            };
        }
        // Each calendar handed over is verified on its own: what the module invoiced of it, within the
        // classification. Its work is kept and the queue marks it, but it is not closed.
        if (countInvoicedRows() == 0) {
            lock.commit();
            calendar.ESTADO = "1";
            fell(calendar, "sin movimiento facturado");
            return {};
        }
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
        settle(calendar, Outcome::Kept);
        return {};
    }
    if (!CPV.lookup(calendar.CONVENIO, calendar.ANO, calendar.MES, calendar.PERIODO)) {
        lock.commit();
        calendar.ESTADO = "1";
        RRU.add("  Calendario no Ubicado QCNV:convenio " + describe(calendar));
        fell(calendar, "Calendario no Ubicado");
        return [calendar = CalendarKey(calendar)] {
            message("Calendario no Ubicado " + describe(calendar), "Revise", MessageIcon::Stop);
        };
    }
    const sql::CellRow before = CPV.values();
    CPV.ESTADO = "1";
    if (const Status status = CPV.update(before); status.failed()) {
        const std::string fault = " ESTADO DEL Calendario no SE PUDO ACTUALIZAR " + describe(calendar);
        RRU.add(" " + fault + " Revise " + status.describe());
        fell(calendar, "ESTADO DEL Calendario no SE PUDO ACTUALIZAR");
        return [fault, status] { message(fault, "Revise " + status.describe(), MessageIcon::Stop); };
    }
    lock.commit();
    calendar.ESTADO = "1";
    settle(calendar, Outcome::Closed);
    trace("  Calendario Cerrado QCNV:convenio " + describe(calendar));
    return {};
}

Long ClosingRun::invoicedRows(bool traced) const {
    const std::string statement = calendarMovementStatement() +
                                  (isBlank(GLO.FILTRADO) ? "" : " AND " + clip(GLO.FILTRADO)) + "  ORDER BY " +
                                  (isBlank(GLO.ORDEN) ? "" : clip(GLO.ORDEN) + ",") + "MLC.CPTCNV";
    if (traced) {
        RRU.add(" ");
        RRU.add(" En verifica " + statement);
    }
    Long count = 0;
    for (Rows rows = readCalendarMovement(statement); rows.next(); display()) {
        const bool invoiced = !isBlank(MLC.REFERENCIA2);
        if (invoiced) ++count;
        if (!traced) continue;
        RRU.add(" EN EL CICLO " + MLC.CONVENIO + " MLC:REFERENCIA2 " + MLC.REFERENCIA2 + " MLC.CPTCNV " + MLC.CPTCNV);
        if (invoiced) RRU.add("       Mueve Glo:TReg " + std::to_string(count));
    }
    return count;
}

Long ClosingRun::countInvoicedRows() const {
    const std::string statement = "SELECT COUNT(*) FROM MLC WHERE " + calendarCondition() +
                                  (isBlank(GLO.FILTRADO) ? "" : " AND " + clip(GLO.FILTRADO)) + " AND " + invoiced();
    Rows rows = WDUM.query(statement);
    if (rows.failed()) throw MovementRejected{statement, rows.status()};
    return rows.next() ? static_cast<Long>(toNumber(WDUM.C1)) : 0;
}

/// Success is told once each calendar handed over came through and every state that was due is written. A run that
/// handed none over rests on what is invoiced of the last queued calendar. After a failure the calendars that came
/// through leave the queue, and those that another workstation closed; the others stay as they were.
void ClosingRun::VerificarCierre() {
    if (settings_.traced) {
        for (const QcnvRow& calendar : GLO.QCNV) {
            takePeriod(calendar);
            GLO.TREG = invoicedRows(true);
        }
    }
    bool succeeded = std::ranges::none_of(outcomes_, [](const auto& outcome) { return outcome.second.failed(); });
    if (succeeded && !handedOver_ && !GLO.QCNV.empty()) {
        const QcnvRow& last = GLO.QCNV[GLO.QCNV.size() - 1];
        takePeriod(last);
        succeeded = invoicedRows(false) > 0;
        if (!succeeded) {
            // What came through stays done; anything else did not come through.
            Outcome& outcome = outcomes_.try_emplace(last, Outcome{Outcome::Fallen, {}}).first->second;
            if (!outcome.done()) outcome.kind = Outcome::Fallen;
            outcome.why = "sin movimiento facturado";
        }
    }
    const auto closed = [this](const CalendarKey& calendar) {
        const Outcome* outcome = outcomeOf(calendar);
        return outcome && outcome->kind == Outcome::Closed;
    };
    if (succeeded) {
        // The calendars that this run did not close are checked once more, as their states were settled.
        for (const QcnvRow& calendar : GLO.QCNV) {
            if (closed(calendar)) continue;
            takePeriod(calendar);
            ValidarCalendarioCierre();
        }
    } else {
        for (const QcnvRow& calendar : GLO.QCNV)
            if (const Outcome* outcome = outcomeOf(calendar); outcome && !outcome->why.empty())
                RRU.add("  Calendario no Terminado QCNV:convenio " + describe(calendar) + " " + outcome->why);
    }
    // The bars end where the run did while its message is read: full when it came through, even with calendars left
    // open for the classifications still to invoice, and otherwise at the share of the queued calendars it closed.
    const auto queued = static_cast<double>(GLO.QCNV.size());
    moveBars(succeeded ? queued : static_cast<double>(std::ranges::count_if(GLO.QCNV, closed)), queued, 1, 1);
    if (succeeded)
        message("Proceso Terminado Satisfactoriamente ", "OK", MessageIcon::Stop);
    else
        message("Proceso NO Terminado Satisfactoriamente ", "Por Verifica Revise", MessageIcon::Stop);
    GLO.QCNV.removeIf([&](const QcnvRow& calendar) {
        const Outcome* outcome = outcomeOf(calendar);
        return succeeded || (outcome && outcome->done());
    });
}

}  // namespace convenios
