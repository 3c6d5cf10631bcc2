// What the four supply summaries share: the run of the builder and the print loop, with each heading printed once.
#pragma once

#include "billing/result_queues.h"
#include "reports/procedure_report.h"
#include "shell/trace.h"

namespace convenios {

/// The bands show the buffers of QREF, QLCNV, QLCPTV and QLMLC, and the variables below.
class SupplySummary : public ProcedureReport {
protected:
    struct Bands {
        Band convenio, conceptHeading, movement, total, conceptSummary;
        /// After the total, when there were rows.
        std::vector<Line> signature = {};
    };

    SupplySummary(std::string name, std::string geometry, std::string debugVariable);

    virtual Bands bands() = 0;
    /// Fills the module queues and leaves QLMLC in the order of printing.
    virtual void build() = 0;
    /// Makes the texts of the heading of the convenio in QLCNV's buffer.
    virtual void CargarClasificadores() = 0;
    /// Sees each row in QLMLC's buffer before it prints.
    virtual void takeRow() {}

    /// The classifier of that index of the row's convenio; a blank one when it has none.
    static const CcovRecord& BuscarClasificador(std::string_view index);
    /// Some 300 wide for each point of the report's type size.
    Line billedPeriod(int x, double points = 8);

    Trace trace{false};
    CString<201> RAZONSOCIAL;
    CString<161> DIRECCION;
    CString<36> TELEFONOS;
    Decimal<6> T_GENERAL;

private:
    bool prepare() override;
    void body() override;
    void ImprimirSuministros();
    void ImprimirRompimiento(const Band& heading);
    void ImprimirConvenio(const Band& heading);
    void CargarFechasPeriodo();
    void ImprimirConcepto(const Band& line);
    void BuscarTercero();
    void printEnd(const Bands& band);

    std::string debugVariable_;
    Date F_D, F_H;
    /// The bands of the row in hand, which go on one page.
    std::vector<const Band*> due_;
};

}  // namespace convenios
