// Wqrb:FrmQCL: the priority and the range of the classification in the buffer of GLO.QCL.
#include "shell/classification.h"
#include "shell/procedure_window.h"
#include "suite/dialogs.h"

namespace convenios {
namespace {

/// Where the codes of a kind of classification are kept.
struct CodeSource {
    /// Primes the table's key with a bound.
    FileManager& (*prime)(const std::string& bound);
    void (*list)();
    /// The bound that the row in the table's buffer stands for.
    std::string (*chosen)();
};

// Only the buffer is set; reading the row is left to the caller's fetch.
FileManager& primed(FileManager& table, std::string_view column, std::string_view code) {
    table.field(column).setText(code);
    return table;
}

FileManager& primeThirdParty(const std::string& bound) {
    return primed(PRO, "IDTERCERO", bound);
}

// A payroll bound is two codes in one text: "A1B2" gives TIPO_NOM "A1" and CLASE_NOM "B2". The
// source's chosen function joins them again in that order.
FileManager& primePayroll(const std::string& bound) {
    NOM.CLASE_NOM = middle(bound, 3, 2);
    return primed(NOM, "TIPO_NOM", left(bound, 2));
}

// Takes the index and the company flag from the buffer of GLO.QCL, which is the row the form
// edits. The flag must be the one sourceOf saw, or the code would be primed in one table and
// listed from the other.
FileManager& primeStructure(const std::string& bound) {
    GLO.INDICE = GLO.QCL.CLASIFICA;
    // The index's codes are stored under its name as DTR spells it.
    const std::string index = VERDTR(GLO.INDICE);
    return primeStructureCode(GLO.QCL.IND_CIA != 0, index.empty() ? GLO.INDICE.c_str() : index, bound);
}

// An empty answer means that the classification has no table of codes; validate then accepts
// whatever was typed.
std::optional<CodeSource> sourceOf(const QclRow& row) {
    using Text = std::string;
    // The keys are in upper case because the search converts the name first. Structure indexes are
    // handled apart, as their table depends on the row's company flag.
    static const std::map<std::string, CodeSource> sources = {
        {"TERCERO", {primeThirdParty, OVTU0::BRWPRO, []() -> Text { return PRO.IDTERCERO; }}},
        {"NIT", {primeThirdParty, OVTU0::BRWPRO, []() -> Text { return PRO.NIT; }}},
        {"RELACION LABORAL", {[](const Text& bound) -> FileManager& { return primed(REL, "REL_LABORAL", bound); },
                                 TARIS::BRWREL, []() -> Text { return REL.REL_LABORAL; }}},
        {"RELACION SINDICAL", {[](const Text& bound) -> FileManager& { return primed(RSI, "REL_SINDICAL", bound); },
                                  TARIS::BRWRSI, []() -> Text { return RSI.REL_SINDICAL; }}},
        {"OFICIO", {[](const Text& bound) -> FileManager& { return primed(OFI, "OFICIO", bound); }, TARIS::BRWOFI,
                       []() -> Text { return OFI.OFICIO; }}},
        {"EMPLEADO", {[](const Text& bound) -> FileManager& { return primed(EMP, "EMPLEADO", bound); }, KE7::SLCEMP,
                         []() -> Text { return EMP.EMPLEADO; }}},
        {"NOMINA", {primePayroll, HIN::SLCNOM, [] { return NOM.TIPO_NOM + NOM.CLASE_NOM; }}},
    };
    if (isStructureClassification(row.CLASIFICA)) {
        if (row.IND_CIA != 0) return CodeSource{primeStructure, OVTU0::BRWDTX, []() -> Text { return DTX.CODIGO; }};
        return CodeSource{primeStructure, OVTU0::BRWDTS, []() -> Text { return DTS.CODIGO; }};
    }
    const auto found = sources.find(upper(clipView(row.CLASIFICA)));
    return found == sources.end() ? std::nullopt : std::optional(found->second);
}

// The entries edit the queue's buffer directly, and only save writes it back with put. A cancelled
// form therefore leaves the queued row as it was, though the buffer may have changed.
class ClassificationForm : public ProcedureWindow {
public:
    ClassificationForm()
        : ProcedureWindow(
              {"Wqrb:FrmQCL", "PRO", {"?QCL:DESDE", "?Button3", "?QCL:HASTA", "?Button4", "?Button2", "?Cancel"}}) {}

private:
    Control layout() override {
        return Window("Asignar Clasificacion",
            Row(Label("Clasificacion :").named("?STRING1"), Display(row_.CLASIFICA, "@s20"), Display(row_.CAMPO)),
            Row(Label("Prioridad").named("?GLO:QCL:CNS:PROMPT"), Spin(row_.CNS, "@n3").withTip("Prioridad")),
            Row(Label("Desde").named("?STRING4"), Entry(row_.DESDE).withTip("Desde"), LookupButton("?Button3")),
            Row(Label("Hasta").named("?STRING5"), Entry(row_.HASTA).withTip("Hasta"), LookupButton("?Button4")),
            Buttons(DefaultButton("?Button2"), CancelButton()));
    }

    void opened() override {
        // Comes before any bound is checked, because it sets the company flag by which sourceOf
        // picks DTX or DTS.
        if (isStructureClassification(row_.CLASIFICA)) VerificarEstructura();
        on("?QCL:DESDE", [this] {
            if (validate(row_.DESDE, "?QCL:DESDE")) raiseUpperBound();
        });
        on("?Button3", [this] {
            choose(row_.DESDE);
            raiseUpperBound();
        });
        on("?QCL:HASTA", [this] { validate(row_.HASTA, "?QCL:HASTA"); });
        on("?Button4", [this] { choose(row_.HASTA); });
        on("?Button2", [this] { save(); });
    }

    // VERDTR also leaves the definition in DTR, from which the flag is read. Without a definition
    // the flag keeps its value and both lookup buttons are hidden.
    void VerificarEstructura() {
        const bool defined = !VERDTR(row_.CLASIFICA).empty();
        if (defined) row_.IND_CIA = DTR.IND_CIA != 0;
        show({"?Button3", "?Button4"}, defined);
    }

    bool validate(CString<21>& bound, std::string_view entry) {
        const auto source = sourceOf(row_);
        // The order matters: a blank bound or a missing source passes without a read, and the list
        // opens only if the code typed is not found. Leaving that list without a choice puts the
        // focus back on the entry.
        if (isBlank(bound) || !source || source->prime(bound).fetch() || choose(bound)) return true;
        select(entry);
        return false;
    }

    bool choose(CString<21>& bound) {
        // The typed date becomes a number for the calendar and the answer becomes text again; text
        // that cannot be read counts as 0. sourceOf has no entry for this name, so the function
        // then returns false although the bound is set.
        if (sameText(row_.CLASIFICA, "Fecha de Liquidacion"))
            bound = FECHASTR(O_CALENDAR({static_cast<Long>(Picture("@d6.").read(bound).value_or(0))}));
        const auto source = sourceOf(row_);
        if (!source) return false;
        // Primes the key with the present bound before the list starts.
        source->prime(bound);
        const bool chosen = selectFrom(source->list);
        lastSelection_ = GlobalResponse;
        if (chosen) bound = source->chosen();
        return chosen;
    }

    void raiseUpperBound() {
        // Keeps the range from being inverted: with Desde "B5", a Hasta of "A9" or blank becomes
        // "B5". A higher Hasta stays.
        if (row_.HASTA < row_.DESDE) row_.HASTA = row_.DESDE;
    }

    void save() {
        // The ordering copies must be set before put, so that the stored row carries the new
        // priority when the window sorts the queue.
        row_.CNS_ORD = row_.CNS;
        row_.CLASIFICA_ORD = row_.CLASIFICA;
        GLO.QCL.put();
        close(lastSelection_);
    }

    QclRow& row_ = GLO.QCL;
    /// What the form itself answers; its caller does not look at it.
    Response lastSelection_ = Response::Cancelled;
};

// Its constructor enters this object's address in the export table, so it must live as long as the
// program.
const Export exported("Wqrb:FrmQCL", Export::Window, Wqrb::FrmQCL);

}  // namespace

void Wqrb::FrmQCL() {
    ClassificationForm().run();
}

}  // namespace convenios
