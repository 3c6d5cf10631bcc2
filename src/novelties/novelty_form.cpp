// Zqrb:FrmNVNV: adds, changes, deletes or shows one novelty of the convenio and period in the globals.
#include "novelties/novelty.h"
#include "novelties/novelty_form_layout.h"
#include "novelties/structure_codes.h"
#include "shell/calendar_lock.h"
#include "shell/form_window.h"
#include "shell/settings.h"
#include "suite/dialogs.h"

namespace convenios {
namespace {

// Gives a new novelty its key from the globals and both dates from the start of the period. CPV
// has to be read first, as F_INI comes from it. The whole record is assigned, so no field keeps a
// value from the novelty that was in NVNV before.
void PrimeFields() {
    CPV.lookup(GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD);
    NVNV.record() = {.NVNVCNS = clockConsecutive(),
        .CONVENIO = GLO.CONVENIO,
        .ANO = GLO.ANO,
        .MES = GLO.MES,
        .PERIODO = GLO.PRD,
        .F_NOVEDAD = CPV.F_INI,
        .F_MOVIMIENTO = CPV.F_INI,
        .TP_TERCERO = "E"};
}

/// Runs at every "?OK" of a new novelty, so an attempt that was refused leaves no third party behind.
void markOrigin() {
    const bool thirdParty = NVNV.TP_TERCERO == "T";
    // "M" and "N" are the two origins that isGenerated() excludes, so a novelty entered here never
    // counts as one made from an accounting line. For an employee IDTERCERO is emptied again, for
    // example when the type went from "T" back to "E" after a refused "?OK".
    NVNV.MCPCNS = thirdParty ? "M" : "N";
    NVNV.IDTERCERO = thirdParty ? NVNV.EMPLEADO.c_str() : "";
}

void CargarConcepto() {
    CPT.lookup(NVNV.CONCEPTO);
}

CalendarId calendarOfNovelty() {
    return {clip(NVNV.CONVENIO), clip(NVNV.ANO), clip(NVNV.MES), clip(NVNV.PERIODO)};
}

// True for a novelty that still points to an accounting line: its origin is neither "M" nor "N",
// and both the entry number and the batch are filled. Origin "M" with an entry number gives false,
// and so does another origin with a blank batch. Deleting such a novelty has to free the line as
// well.
bool isGenerated() {
    return NVNV.MCPCNS != "M" && NVNV.MCPCNS != "N" && !isBlank(NVNV.NROASIENTO) && !isBlank(NVNV.LOTE_SUMINISTRO);
}

class NoveltyForm : public FormWindow {
public:
    // opened_ and openedEmployee_ are copied here, before the user can edit NVNV, because after a
    // change the record no longer tells which calendar and employee the novelty belonged to. For
    // an insert they hold whatever NVNV had, and writeRow() does not use them then.
    NoveltyForm()
        : FormWindow(noveltyFormProcedure(), NVNV,
              {.historyKey = "Ctrl+'",
                  .complete =
                      [this] {
                          // A change keeps MCPCNS and IDTERCERO as stored. Marking it too would
                          // turn a generated novelty into an entered one, and its deletion would
                          // no longer free the accounting line.
                          if (request() == Request::Insert) markOrigin();
                      }}),
          opened_(calendarOfNovelty()),
          openedEmployee_(clip(NVNV.EMPLEADO)) {}

private:
    bool prepare() override {
        if (!FormWindow::prepare()) return false;
        CNV.lookup(GLO.CONVENIO);
        // Comes after the base class has prepared the form, so these values are the ones that the
        // window opens with.
        if (request() == Request::Insert) PrimeFields();
        return true;
    }

    Control layout() override { return noveltyFormLayout(request(), NOMBRE); }

    void opened() override {
        FormWindow::opened();
        // Has to come before PrepararTipoTercero(), which asks whether "?TAB3" is visible to
        // decide what is required.
        show({"?TAB3", "?NVNV:TP_TERCERO"}, LeerManejoSuministros());
        PrepararTipoTercero();
        CargarConcepto();
        // Has to come before PrepararEstructura(), which copies the codes of the fields into
        // GLO.QCL. In the other order the defaults taken from the employee would be missing there.
        CargarNombreYDefectos();
        PrepararEstructura(*this);

        on("?NVNV:TP_TERCERO", [this] { PrepararTipoTercero(); });
        // True checks the code that was typed, false lets the user choose from the list.
        on("?NVNV:EMPLEADO", [this] { resolveHolder(true); });
        on("?Button22", [this] { resolveHolder(false); });
        lookup({"?NVNV:CONCEPTO", "?CallLookup:2", CPTV, "CONCEPTO", ZQ1RB::SLCCPTVCNV,
            [] { CPTV.CONVENIO = GLO.CONVENIO; }, CargarConcepto});
        for (const StructureField& field : structureFields()) watch(field);
        on("?Button23", [] { NVNV.FECHACTABLE = O_CALENDAR(NVNV.FECHACTABLE); });
    }

    void closed() override {
        // The classification window would take the structure indexes for its criteria.
        if (request() != Request::Delete) GLO.QCL.free();
        // Filled only by LiberarLoteSuministro(), so nothing is shown unless a delete got as far
        // as freeing an accounting line. The statement is shown on success too; after a failure
        // the driver's message stands before it.
        if (release_.empty()) return;
        setClipboard(release_);
        message(released_.failed() ? clip(released_.driverMessage) + " " + release_ : release_);
    }

    /// The novelty leaves the calendar it was in and enters the one it names, which a closing may hold meanwhile.
    /// Both are then due to be liquidated again for the employees concerned.
    Status writeRow(const std::function<Status()>& write) override {
        // An insert concerns the new calendar, a delete the old one and a change both. When a
        // change keeps the period, the same calendar is in the list twice.
        std::vector<CalendarId> calendars;
        if (request() != Request::Insert) calendars.push_back(opened_);
        if (request() != Request::Delete) calendars.push_back(calendarOfNovelty());
        // The novelty side writes into every calendar but a closed one.
        return writeHolding(
            calendars,
            [&] {
                Status status = write();
                if (status.failed()) return status;
                // Noted only after the write went through. When a change moves a novelty from
                // employee 100 to 200 within one period, both are noted: the old one with opened_
                // and openedEmployee_, the new one from the record.
                if (request() != Request::Insert) new_novelties::note(opened_, openedEmployee_);
                if (request() != Request::Delete) new_novelties::note(calendarOfNovelty(), NVNV.EMPLEADO);
                return status;
            },
            isUnclosedCalendar);
    }

    Status removeRow() override {
        if (isGenerated())
            if (const Status liquidated = refuseLiquidatedLine(); liquidated.failed()) return liquidated;
        // The delete and the freeing of the accounting line are committed together or not at all.
        // Otherwise a line could keep the batch of a novelty that is gone, or be free while its
        // novelty still stands.
        Transaction both;
        Status status = NVNV.remove();
        // Asked after the row is gone, so this and the statement built next rely on NVNV still
        // holding the values of the deleted novelty.
        if (!status.failed() && isGenerated()) status = LiberarLoteSuministro();
        if (!status.failed()) both.commit();
        return status;
    }

    /// A line whose value is in a liquidated row of the calendar stays taken, or it would be billed again.
    Status refuseLiquidatedLine() const {
        static const std::string statement =
            "SELECT COUNT(*) FROM MLC WHERE CONVENIO = $1 AND ANO = $2 AND MES = $3 AND PERIODO = $4 AND "
            "MCPCNS = $5 AND NROASIENTO = $6";
        // In the order of $1 to $6. The calendar is the one the novelty had at opening, not one
        // that was edited in the window since.
        const sql::Cell key[] = {
            opened_.CONVENIO, opened_.ANO, opened_.MES, opened_.PERIODO, clip(NVNV.MCPCNS), clip(NVNV.NROASIENTO)};
        const auto rows = sql::session().selectNow(statement, key);
        // No row or a count of 0 lets the delete go on; a count of 1 or more refuses it.
        if (rows->empty() || sql::numberOf(rows->front().front()) == 0) return {};
        return {Status::Refused, "La línea contable " + clip(NVNV.MCPCNS) + " " + clip(NVNV.NROASIENTO) +
                                     " de esta novedad está liquidada en " + opened_.describe() +
                                     ".|Borre primero esa liquidación; después de borrar la novedad, reliquide el "
                                     "periodo."};
    }

    Status LiberarLoteSuministro() {
        // The batch is part of the condition, so a line that carries another batch by now is left
        // alone. The statement and its status are kept for closed() to show.
        release_ = "UPDATE MCH SET LOTE_SUMINISTRO = " + FNSQLFMT(" ") + " WHERE MCPCNS = " + FNSQLFMT(NVNV.MCPCNS) +
                   " AND NROASIENTO = " + FNSQLFMT(NVNV.NROASIENTO) +
                   " AND LOTE_SUMINISTRO = " + FNSQLFMT(NVNV.LOTE_SUMINISTRO);
        return released_ = WDUM.execute(release_);
    }

    // Both flags are set on each call, so going back from third party to employee lifts the
    // requirement again.
    void PrepararTipoTercero() {
        const bool thirdParty = NVNV.TP_TERCERO == "T";
        control("?NVNV:EMPLEADO:Prompt").text = thirdParty ? " Tercero :" : "Empleado :";
        // What the user cannot reach cannot be asked for.
        const bool required = thirdParty && control("?TAB3").visible();
        control("?NVNV:REFERENCIA1").required = control("?NVNV:DETALLE").required = required;
    }

    // An unknown code sends the user back to the entry and leaves the name and the structure codes
    // as they were. Type "E" is looked up in EMPV, anything else in PRO.
    void resolveHolder(bool typed) {
        EMPV.CONVENIO = typed ? NVNV.CONVENIO : GLO.CONVENIO;
        const bool known = NVNV.TP_TERCERO == "E" ? resolveCode(NVNV.EMPLEADO, typed, EMPV, "EMPLEADO", ZQ1RB::SLCEMPV)
                                                  : resolveCode(NVNV.EMPLEADO, typed, PRO, "IDTERCERO", OVTU0::BRWPRO);
        if (!known) return select("?NVNV:EMPLEADO");
        CargarNombreYDefectos();
    }

    void CargarNombreYDefectos() {
        NOMBRE = noveltyHolderName();
        // The stored codes of an existing novelty are not filled up from the employee. In a new
        // one only empty fields are: if AREA already holds a code, typed or brought by an employee
        // chosen earlier, it stays.
        if (request() != Request::Insert) return;
        EMPV.lookup(NVNV.EMPLEADO, GLO.CONVENIO);
        for (const StructureField& field : structureFields())
            if (field.code().empty()) field.code().set(EMPV.field(field.column));
    }

    // The handlers keep a reference to the field, which must therefore outlive the window. The
    // elements behind structureFields() do, as they are static. Fields with a table of their own
    // use the general lookup; the others go through GLO.QCL.
    void watch(const StructureField& field) {
        const Handler propagate = [&field] { PropagarEstructura(field); };
        if (field.table)
            return lookup(
                {field.entry(), field.button, *findFile(field.table), field.column, field.list, {}, propagate});
        on(field.entry(), [this, &field] {
            // Returning here keeps an unknown code from filling the fields that depend on it.
            if (!ValidarValorEstructura(field)) return select(field.entry());
            PropagarEstructura(field);
        });
        on(field.button, [&field] {
            BuscarValorEstructura(field);
            PropagarEstructura(field);
        });
    }

    String<40> NOMBRE;
    CalendarId opened_;
    std::string openedEmployee_;
    /// The statement that freed the accounting line of a deleted novelty, and how it went.
    std::string release_;
    Status released_;
};

const Export exported("Zqrb:FrmNVNV", Export::Window, Zqrb::FrmNVNV);

}  // namespace

void Zqrb::FrmNVNV() {
    NoveltyForm().run();
}

}  // namespace convenios
