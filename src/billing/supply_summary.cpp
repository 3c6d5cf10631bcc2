/*
 * Runs a supply summary and prints it from the queues that the derived report fills in `build()`.
 * For each row of QLMLC, the loop gathers in `due_` the headings not yet printed and the row's
 * movement, and hands them to the report as one group. A heading counts as printed by the ESTADO
 * of its own queue row, not by comparison with the previous row. T_GENERAL adds up along the way
 * and closes the report with the signature.
 */
#include "billing/supply_summary.h"

#include <algorithm>
#include <array>

#include "billing/break_value.h"
#include "shell/run_log.h"

namespace convenios {

SupplySummary::SupplySummary(std::string name, std::string geometry, std::string debugVariable)
    : ProcedureReport({std::move(name), "CCOV VSV WQBS", std::move(geometry)}),
      debugVariable_(std::move(debugVariable)) {}

bool SupplySummary::prepare() {
    trace =
        Trace::switchedBy(LEERVSV(debugVariable_, "Visualizar Informes de facturación sin periodos", "Numerica", "0"));
    return true;
}

void SupplySummary::body() {
    ReiniciarRRU();
    showProgress("Cargando Datos...", 10);
    build();
    ImprimirSuministros();
    MostrarBitacora();
}

void SupplySummary::ImprimirSuministros() {
    const Bands band = bands();
    const Band breakHeading = Band{{Text(0, QREF.DSC_RMPTO).wrapped()}}.bold().spaced(140).ruledBelow();
    // Any other text, an empty one included, gives the complete report. In "Resumido" a concept is
    // one line and its rows only add to the total.
    const bool complete = !sameText(GLO.TIPO_INFOR, "Resumido");
    // The headings in force, the outermost first: a page that continues them begins with them. A summary line of
    // a concept is a row of its own, not a heading.
    std::array<const Band*, 3> open{};
    const auto heading = [&](std::size_t level, const auto& print) {
        const std::size_t due = due_.size();
        print();
        if (due_.size() == due) return;
        open[level] = due_.back();
        // A new heading ends those inside it: a new convenio at level 1 clears level 2, so the
        // previous concept is not repeated under it.
        std::fill(open.begin() + static_cast<std::ptrdiff_t>(level) + 1, open.end(), nullptr);
    };
    const auto inForce = [&](const std::vector<const Band*>& except) {
        std::vector<const Band*> headings;
        for (const Band* shown : open)
            if (shown && shown != &band.conceptSummary && std::ranges::find(except, shown) == except.end())
                headings.push_back(shown);
        return headings;
    };
    for (std::size_t done = 0; QLMLC.get(done++);) {
        takeRow();
        heading(0, [&] { ImprimirRompimiento(breakHeading); });
        heading(1, [&] { ImprimirConvenio(band.convenio); });
        heading(2, [&] { ImprimirConcepto(complete ? band.conceptHeading : band.conceptSummary); });
        BuscarTercero();
        // `done` already counts this row: of 8 rows the first shows 12 and the last 100.
        showProgress(RAZONSOCIAL, static_cast<Long>(done * 100 / QLMLC.size()));
        T_GENERAL += QLMLC.VALOR;
        if (complete) due_.push_back(&band.movement);
        // A page that this row begins repeats the headings that it goes on with, not those that it brings.
        report().repeatOnNewPages(inForce(due_));
        report().printTogether(due_);
        due_.clear();
    }
    report().repeatOnNewPages({});
    if (!QLMLC.empty()) printEnd(band);
}

/// As one band, so that the signature is on the page of the total that it vouches for.
void SupplySummary::printEnd(const Bands& band) {
    // A total of zero or less is left out, but the signature still prints.
    Band end = T_GENERAL.units > 0 ? band.total : Band();
    end.lines.insert(end.lines.end(), band.signature.begin(), band.signature.end());
    report().printTotal(end);
}

void SupplySummary::ImprimirRompimiento(const Band& heading) {
    QrefRow* const entry = QREF.find<ByBreakValue>(QLMLC.RMPTO);
    // The exchange tests and sets the mark in one step, and comes last so that a missing or blank
    // break is never marked.
    if (!entry || entry->RMPTO.empty() || std::exchange(entry->ESTADO, 1) == 1) return;
    QREF.buffer() = *entry;
    due_.push_back(&heading);
}

void SupplySummary::ImprimirConvenio(const Band& heading) {
    QlcnvRow* const entry = convenioOf(QLMLC);
    if (!entry || entry->ESTADO == "1") return;
    entry->ESTADO = "1";
    // The buffer is filled before `CargarClasificadores`, which writes its texts there; copied
    // later, the row would overwrite them.
    QLCNV.buffer() = *entry;
    CargarFechasPeriodo();
    CargarClasificadores();
    due_.push_back(&heading);
}

void SupplySummary::CargarFechasPeriodo() {
    const CpvRecord* const calendar = calendarOf(QLMLC);
    F_D = calendar ? calendar->F_INI : Date();
    F_H = calendar ? calendar->F_FIN : Date();
}

void SupplySummary::ImprimirConcepto(const Band& line) {
    QlcptvRow* const entry = conceptOf(QLMLC);
    if (!entry || std::exchange(entry->ESTADO, 1) == 1) return;
    QLCPTV.buffer() = *entry;
    due_.push_back(&line);
}

void SupplySummary::BuscarTercero() {
    // A row without a third party blanks the three variables; otherwise they would still show the
    // previous row's.
    static const ProRecord nobody;
    const ProRecord* const found = QLPRO.find<ByThirdParty>(QLMLC.IDTERCERO);
    const ProRecord& party = found ? *found : nobody;
    std::tie(RAZONSOCIAL, DIRECCION, TELEFONOS) = std::tie(party.RAZONSOCIAL, party.DIRECCION, party.TELEFONOS);
}

const CcovRecord& SupplySummary::BuscarClasificador(std::string_view index) {
    static const CcovRecord none;
    const CcovRecord* const found = QLCCOV.find<By<&QlccovRow::CONVENIO, &QlccovRow::INDICETRC>>(QLMLC.CONVENIO, index);
    return found ? *found : none;
}

Line SupplySummary::billedPeriod(int x, double points) {
    // Offsets grow with the type size: at x = 100 and 8 points, 130 falls at 100 + 1040 = 1140.
    const auto at = [=](int share) { return x + static_cast<int>(share * points); };
    return {
        Text(x, "Periodo Facturado :"), Text(at(130), F_D, "@d6."), Text(at(210), "Al "), Text(at(236), F_H, "@d6.")};
}

}  // namespace convenios
