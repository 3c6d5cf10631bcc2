#include "billing/supply_summary.h"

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
    const bool complete = !sameText(GLO.TIPO_INFOR, "Resumido");
    for (std::size_t done = 0; QLMLC.get(done++);) {
        takeRow();
        ImprimirRompimiento(breakHeading);
        ImprimirConvenio(band.convenio);
        ImprimirConcepto(complete ? band.conceptHeading : band.conceptSummary);
        BuscarTercero();
        showProgress(RAZONSOCIAL, static_cast<Long>(done * 100 / QLMLC.size()));
        T_GENERAL += QLMLC.VALOR;
        if (complete) due_.push_back(&band.movement);
        report().printTogether(due_);
        due_.clear();
    }
    if (!QLMLC.empty()) printEnd(band);
}

/// As one band, so that the signature is on the page of the total that it vouches for.
void SupplySummary::printEnd(const Bands& band) {
    Band end = T_GENERAL.units > 0 ? band.total : Band();
    end.lines.insert(end.lines.end(), band.signature.begin(), band.signature.end());
    report().print(end);
}

void SupplySummary::ImprimirRompimiento(const Band& heading) {
    QrefRow* const entry = QREF.find<ByBreakValue>(QLMLC.RMPTO);
    if (!entry || entry->RMPTO.empty() || std::exchange(entry->ESTADO, 1) == 1) return;
    QREF.buffer() = *entry;
    due_.push_back(&heading);
}

void SupplySummary::ImprimirConvenio(const Band& heading) {
    QlcnvRow* const entry = convenioOf(QLMLC);
    if (!entry || entry->ESTADO == "1") return;
    entry->ESTADO = "1";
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
    const auto at = [=](int share) { return x + static_cast<int>(share * points); };
    return {
        Text(x, "Periodo Facturado :"), Text(at(130), F_D, "@d6."), Text(at(210), "Al "), Text(at(236), F_H, "@d6.")};
}

}  // namespace convenios
