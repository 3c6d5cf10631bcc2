#include "novelties/generation.h"

#include <algorithm>

#include "data/globals.h"
#include "data/tables.h"
#include "novelties/novelty.h"
#include "novelties/supply_line.h"
#include "shell/calendar_lock.h"
#include "suite/states.h"
#include "suite/support.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

/// Whether the database takes a date in that picture for the day that it is.
bool suitsStatements(const Picture& picture) {
    Date probe = Date::of(2001, 12, 25);
    if (picture.kind() != Picture::Kind::Date) return false;
    const std::string shown = picture.show(probe);
    return Picture("@d10").read(shown) == probe.number || Picture("@d6").read(shown) == probe.number;
}

class Generation : GenerationLog {
public:
    Generation(const GenerationRequest& request, GenerationProgress& progress)
        : GenerationLog(request.trace),
          request_(request),
          period_(request.period),
          progress_(progress),
          LOTE(request.batchPrefix() + clockConsecutive()) {}

    GenerationOutcome run() {
        try {
            GenerarConvenio();
        } catch (const DatabaseError& error) {
            // The transaction is undone: nothing of the convenio was kept.
            outcome_.taken = 0;
            rejected(error.what());
        }
        outcome_.failed = failed();
        return outcome_;
    }

private:
    void GenerarConvenio() {
        LeerFormatoFecha();
        QLOTE = Buscar_Lotes(request_.trace);
        const bool rebuilds = !QLOTE.empty();
        if (rebuilds && !ui::confirm("Desea Realizar el Proceso?", "Los Lotes Ya existen")) return;

        // The question came before the lock; what it rested on is read again under it.
        const CalendarId calendar{request_.convenio, period_.ANO, period_.MES, period_.PERIODO};
        CalendarLock lock(calendar);
        // The list offered every calendar that is not closed, "1" being the only closed state.
        if (!lock.open(calendar, isUnclosedCalendar))
            return RegistrarError(CalendarLock::refusal(calendar) + " No se generó nada.");
        // Two periods of a convenio take from the same free lines, one workstation at a time.
        lock.transaction().lock("Lotes " + GLO.CIAUSR + " " + request_.convenio);
        const bool failedBefore = failed();
        const std::vector<std::string> batches = Buscar_Lotes(false);
        if (failed() && !failedBefore) return;
        if (!sameBatches(batches, QLOTE))
            return RegistrarError("Los lotes de " + calendar.describe() +
                                  " cambiaron en otra estación mientras tanto. No se generó nada.");
        if (rebuilds)
            Cargar_LOTE();
        else
            Cargar_MCH();
        Crear_NVNV();
        if (rebuilds && failed()) {
            outcome_.taken = 0;
            return;
        }
        new_novelties::noteWhere(ofBatch(LOTE));
        lock.commit();
    }

    void LeerFormatoFecha() {
        const CString<21> notation =
            LEERVSV("SYS:FormatFecha", "Formato Fecha Mssql=@D12 Oracle=@D10", "Alfanumerica", "@D12");
        datePicture_ = Picture::parse(notation).value_or(Picture());
        if (!suitsStatements(datePicture_)) RegistrarError("ERROR DATO DE LA VARIABLE SYS:FormatFecha NO DEFINIDO");
    }

    /// A batch id does not say whose it is: period "1" begins like period "12", and the company is not in it.
    std::string ownNovelties() const { return periodOf("NVNV") + " AND  NVNV.COMPANIA = " + FNSQLFMT(GLO.CIAUSR); }

    std::string periodOf(const std::string& table) const {
        return " AND  " + table + ".ANO = " + FNSQLFMT(period_.ANO) + " AND  " + table +
               ".MES = " + FNSQLFMT(period_.MES) + " AND  " + table + ".PERIODO = " + FNSQLFMT(period_.PERIODO);
    }

    std::string ownLines() const {
        return " FROM MCH WHERE  MCH.COMPANIA = " + FNSQLFMT(GLO.CIAUSR) +
               " AND  MCH.CONVENIO = " + FNSQLFMT(request_.convenio);
    }

    /// Found in whatever order the database gives.
    static bool sameBatches(std::vector<std::string> some, std::vector<std::string> others) {
        std::ranges::sort(some);
        std::ranges::sort(others);
        return some == others;
    }

    /// The batches of the period, in the order found.
    std::vector<std::string> Buscar_Lotes(bool traced) {
        const std::string search = " SELECT NVNV.LOTE_SUMINISTRO,NVNV.CONVENIO  FROM NVNV WHERE  NVNV.CONVENIO = " +
                                   FNSQLFMT(request_.convenio) + " AND  NVNV.LOTE_SUMINISTRO LIKE " +
                                   FNSQLFMT(request_.batchPrefix() + "%");
        const std::string grouping = " GROUP BY NVNV.LOTE_SUMINISTRO,NVNV.CONVENIO";
        if (traced) trace(" Buscar_Lotes Filtrado ", search, grouping);
        Rows rows = WDUM.query(search + ownNovelties() + grouping);
        if (rows.failed()) notCleaned();
        std::vector<std::string> batches;
        while (rows.next()) {
            batches.push_back(WDUM.C1);
            if (traced) trace(" Lote a buscar cns ", WDUM.C1, " QLOTE:CONVENIO ", WDUM.C2);
        }
        return batches;
    }

    void Cargar_LOTE() {
        if (failed()) return;
        trace(" Inicia Cargar_LOTE ");
        for (const std::string& batch : QLOTE) {
            Leer_MCH(
                " Leer_MCH Filtrado ", " AND  MCH.LOTE_SUMINISTRO = " + FNSQLFMT(batch), " Agregando MCH MCH:MCPCNS ");
            Del_NVNV(batch);
        }
        // Only now is it known how many lines there are, so the bar measures the making of their novelties.
        total_ = outcome_.found = QMCH.size();
    }

    /// The convenio's novelties of the period in the batch.
    std::string ofBatch(const std::string& batch) const {
        return "NVNV.CONVENIO = " + FNSQLFMT(request_.convenio) + " AND NVNV.LOTE_SUMINISTRO = " + FNSQLFMT(batch) +
               ownNovelties();
    }

    void Del_NVNV(const std::string& batch) {
        // Their employees are due to be liquidated again, and so are those of the batch that replaces it.
        new_novelties::noteWhere(ofBatch(batch));
        const std::string statement = " DELETE FROM NVNV WHERE  NVNV.CONVENIO = " + FNSQLFMT(request_.convenio) +
                                      " AND  NVNV.LOTE_SUMINISTRO = " + FNSQLFMT(batch);
        trace(" Del_NVNV Filtrado ", statement);
        if (NVNV.execute(statement + ownNovelties()).failed()) notCleaned();
    }

    void Cargar_MCH() {
        trace(" Cargar_MCH LOC:ERROR ", failed() ? "1" : "0");
        if (failed()) return;
        Date last = LeerCalendario();
        if (failed()) return;
        // A line that a liquidated row of any of the convenio's calendars carries was billed already, whatever its
        // batch says now. The pairs are gathered once: both engines then look each line up by hashing or an index.
        const std::string free = " AND  MCH.FECHACTABLE <= " + FNSQLFMT(datePicture_.show(last)) + " AND  " +
                                 handledByConvenio() + " AND  " + freeLine() +
                                 " AND NOT EXISTS (SELECT 1 FROM (SELECT DISTINCT MLC.MCPCNS, MLC.NROASIENTO FROM MLC "
                                 "WHERE MLC.CONVENIO = " +
                                 FNSQLFMT(request_.convenio) +
                                 ") L WHERE L.MCPCNS = MCH.MCPCNS AND L.NROASIENTO = MCH.NROASIENTO)";
        const std::string count = " SELECT COUNT(*)" + ownLines() + free;
        trace(" Cargar_MCH count Filtrado ", count);
        // Every line counts twice: when it is loaded and when its novelty is made.
        for (Rows rows = query(WDUM, count); rows.next();) total_ = 2 * static_cast<std::size_t>(toNumber(WDUM.C1));
        if (!failed()) Leer_MCH(" Cargar_MCH 2 Filtrado ", free, " CARGAR QMCH LOTE " + LOTE + " MCH:MCPCNS ");
        // A selection cut short still found what the count did.
        outcome_.found = std::max(total_ / 2, QMCH.size());
    }

    /// The period's last day.
    Date LeerCalendario() {
        CPV.clear();
        Rows rows =
            query(CPV, " SELECT * FROM CPV WHERE  CPV.CONVENIO = " + FNSQLFMT(request_.convenio) + periodOf("CPV"));
        rows.next();
        if (CPV.F_INI.empty()) RegistrarError("ERROR FECHA INICIAL DEL CALENDARIO NO DEFINIDA");
        if (CPV.F_FIN.empty()) RegistrarError("ERROR FECHA FINAL DEL CALENDARIO NO DEFINIDA");
        return CPV.F_FIN;
    }

    void Leer_MCH(std::string_view statementTrace, const std::string& condition, std::string_view lineTrace) {
        const std::string statement = " SELECT *" + ownLines() + condition;
        trace(statementTrace, statement);
        for (Rows rows = query(MCH, statement); rows.next();) {
            const MchRecord& line = QMCH.add(MCH);
            trace(lineTrace, line.MCPCNS, " MCH:COMPANIA ", line.COMPANIA, " MCH:NROASIENTO ", line.NROASIENTO,
                " MCH:COMPROBANTE ", line.COMPROBANTE, " MCH:DOCUMENTO ", line.DOCUMENTO, " MCH:CUENTA ", line.CUENTA,
                " MCH:TIPO ", line.TIPO, " MCH:VALOR ", line.VALOR);
            advance("Cargando Cuenta ", line);
        }
    }

    void Crear_NVNV() {
        trace(" Crear_NVNV RECORDS(QMCH)", std::to_string(QMCH.size()));
        if (failed()) return;
        for (const MchRecord& line : QMCH) {
            advance("Procesando Cuenta ", line);
            if (CrearNovedad(line, period_, LOTE, *this)) ++outcome_.taken;
        }
    }

    void advance(const std::string& action, const MchRecord& line) {
        progress_.DSC = action + line.CUENTA + " de Convenio " + line.CONVENIO;
        progress_.TREG = total_ == 0 ? 0 : static_cast<Long>(std::min(++done_, total_) * 100 / total_);
        ui::display();
    }

    Rows query(FileManager& table, const std::string& statement) {
        Rows rows = table.query(statement);
        if (rows.failed()) rejected(statement);
        return rows;
    }

    void rejected(const std::string& what) { RegistrarError("ERROR EN SENTENCIA SQL " + what); }
    void notCleaned() {
        RegistrarError(
            "ERROR AL LIMPIAR NOVEDADES EN PERIODO " + period_.ANO + " " + period_.MES + " " + period_.PERIODO);
    }

    const GenerationRequest& request_;
    const PeriodGroup& period_;
    GenerationProgress& progress_;
    const CString<41> LOTE;
    Picture datePicture_;
    std::vector<std::string> QLOTE;
    Queue<MchRecord> QMCH;
    std::size_t done_ = 0, total_ = 0;
    GenerationOutcome outcome_;
};

}  // namespace

GenerationOutcome ProcesarConvenio(const GenerationRequest& request, GenerationProgress& progress) {
    return Generation(request, progress).run();
}

}  // namespace convenios
