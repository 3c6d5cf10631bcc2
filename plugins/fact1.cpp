// FACT1, a sample invoice format: the rows of each period that it is handed, one invoice to a document.
#include "print/metafile.h"
#include "reports/procedure_report.h"
#include "runtime/expression.h"
#include "shell/module.h"
#include "suite/states.h"

using namespace convenios;

namespace {

/// What the calling window asks for.
struct Order {
    // Empty when the user leaves the period selection without completing it; FACT1 then prints
    // nothing.
    std::vector<QcnvRow> periods;
    /// SQL, each blank when there is none.
    std::string condition = {}, sorting = {};
    /// The template window's filter and control number.
    std::string expression = {}, controlNumber = {};
};

/// The template window sets no period: it is the one that the user worked on last, or else the user is asked.
std::vector<QcnvRow> templatePeriod() {
    // The globals serve only when the convenio and the whole year, month and period group are
    // there. If one is missing, the selection window opens.
    if (!isBlank(GLO.CONVENIO) && PeriodGroup{GLO.ANO, GLO.MES, GLO.PRD}.complete())
        return {{GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD}};
    // The window is called as a selection, and the request goes back to None whatever the answer,
    // so that no later window finds itself opened to select.
    GlobalRequest = Request::Select;
    ZQ1RB::SLCCPV();
    GlobalRequest = Request::None;
    if (GlobalResponse != Response::Completed) return {};
    // A completed selection leaves the chosen calendar in the CPV record, which is read here and
    // not from the globals.
    return {{CPV.CONVENIO, CPV.ANO, CPV.MES, CPV.PERIODO}};
}

// GLO.STRING tells the callers apart. With "GLOBAL" the periods come from the queue, without
// condition or sorting. With an "&" in it, GLO.FILTRADO is SQL for the one period in the globals.
// Otherwise the template window called, and GLO.FILTRADO is an expression tested row by row, which
// must never reach the statement.
Order takeOrder() {
    if (GLO.STRING == "GLOBAL") return {{GLO.QCNV.begin(), GLO.QCNV.end()}};
    if (GLO.STRING.find('&') != std::string::npos)
        return {{{GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD}}, GLO.FILTRADO, GLO.ORDEN};
    // Fields in the template's sorting are written with a colon, so "MLC:EMPLEADO" has to become
    // "MLC.EMPLEADO" for ORDER BY. GLO.STRING is a control number only when it is above zero: "15"
    // is printed, while "0" leaves the label out.
    return {.periods = templatePeriod(),
        .sorting = OCHGCAMPO(GLO.ORDEN, ":", "."),
        .expression = GLO.FILTRADO,
        .controlNumber = toNumber(GLO.STRING) > 0 ? clip(GLO.STRING) : ""};
}

// printPeriod starts an invoice whenever the reference changes, so the rows of one invoice must
// come together. Rows with an invoice sort first and those without one last. Length goes before
// text so that "9" precedes "10". The caller's sorting acts only within an invoice, and the left
// join keeps rows whose employee has no EMP record.
std::string statementFor(const Order& order, const QcnvRow& period) {
    return "SELECT MLC.* FROM MLC LEFT JOIN EMP USING (EMPLEADO) WHERE MLC.CONVENIO = " + FNSQLFMT(period.CONVENIO) +
           " AND MLC.ANO = " + FNSQLFMT(period.ANO) + " AND MLC.MES = " + FNSQLFMT(period.MES) +
           " AND MLC.PERIODO = " + FNSQLFMT(period.PERIODO) +
           (isBlank(order.condition) ? "" : " AND " + order.condition) + " ORDER BY " + uninvoiced() + ", LENGTH(" +
           storedText("MLC.REFERENCIA2") + "), " + storedText("MLC.REFERENCIA2") + ", " +
           (isBlank(order.sorting) ? "" : order.sorting + ", ") + thirdParty("MLC.TP_TERCERO") +
           ", MLC.EMPLEADO, MLC.CONCEPTO";
}

/// The template window's expression, with both ends of its range bound to one period.
class TemplateFilter {
public:
    TemplateFilter(const std::string& source, QcnvRow period) : period_(std::move(period)), expression_(source) {
        // A filter that cannot be understood stops the print before a row of the period is read,
        // instead of printing rows that it should have left out.
        if (!expression_.valid()) throw std::runtime_error("No se entiende el filtro " + source);
    }

    // It is handed no row, so printPeriod puts the current MLC and EMP records in place before
    // asking.
    bool holds() const { return expression_.holds(); }

private:
    // The order of these members matters. The names take their values from period_, so it comes
    // first; expression_ comes last, so that it is built once the names exist and destroyed before
    // them.
    QcnvRow period_;
    const Binding names_[7] = {{"glo:convenio", period_.CONVENIO}, {"glo:ano_d", period_.ANO},
        {"glo:mes_d", period_.MES}, {"glo:prd_d", period_.PERIODO}, {"glo:ano_h", period_.ANO},
        {"glo:mes_h", period_.MES}, {"glo:prd_h", period_.PERIODO}};
    Expression expression_;
};

/// Nothing for a blank value, so that no label stands alone.
std::string labelled(const std::string& label, const std::string& value) {
    return isBlank(value) ? "" : label + value;
}

class Invoices : public ProcedureReport {
public:
    /// It runs under the calling window's name: who may open that window may print.
    explicit Invoices(Order order)
        : ProcedureReport({ModuleErrors->procedureName(), "CNV CPV CPT CPTV EMP FCT MLC PRO",
              "#REPORT,AT(650,2500,7200,8000),PAPER(PAPER:LETTER)#DETAIL,AT(,,,162)"}),
          order_(std::move(order)) {
        // A single period gives a name such as "Facturas C01 2026-02-01"; several give plain
        // "Facturas". The periods are read from order_, since the parameter has already been moved
        // from.
        std::string name = "Facturas";
        if (const auto& periods = order_.periods; periods.size() == 1)
            name +=
                " " + clip(periods[0].CONVENIO) + " " + join({periods[0].ANO, periods[0].MES, periods[0].PERIODO}, "-");
        nameDocument(name);
    }

private:
    struct Head {
        std::string key, number, date, client, clientNit, address, telephone, convenio, contract, period, dates;
    };
    struct Detail {
        std::string code, name, description;
        Decimal<2> hours;
        Decimal<6> charge, deduction, value;
    };

    ReportLayout layout() override {
        // A change in head_.key closes the invoice with its footer and starts the next on a new
        // page. The value column is signed, so a deduction of 50 shows as -50, while the footer
        // gives charges and deductions apart, both unsigned.
        return {.points = 8.5,
            .pageHeader = header(),
            .columnTitles = Band{{Text(0, "Código"), Text(850, "Nombre"), Text(3300, "Concepto"),
                                     Title(5400, 600, "Horas"), Title(6050, 1150, "Valor")}}
                                .bold()
                                .high(200)
                                .ruledAbove()
                                .ruledBelow(),
            .breaks = {{.key = head_.key, .footer = footer(), .newPageAfter = true, .numbersOwnPages = true}},
            .detail = {{Text(0, line_.code), Text(850, line_.name), Text(3300, line_.description),
                Number(5400, 600, line_.hours, "@n10.2b"), Number(6050, 1150, line_.value, "@n18.2")}}};
    }

    Band header() {
        // With a logo the company's lines start to its right, 150 units clear of it; without one
        // they start at the margin.
        const int company = fileExists(KHD.LOGO) ? logoRoom.width + 150 : 0, right = 4100;
        return {{Text(company, GLO.EMPRESA).bold().sized(14), Title(5400, 1800, "FACTURA").bold().sized(14)},
            {Caption(company, labelled("NIT ", GLO.NIT)), Text(5400, head_.number).rightAligned(1800).bold().sized(12)},
            {Text(5400, head_.date).rightAligned(1800)},
            {Title(5400, 1800, labelled("Control ", order_.controlNumber))},
            {Caption(5400, std::string(pageStamp)).rightAligned(1800)}, {},
            {Text(0, "CLIENTE").bold().sized(7.5), Text(right, "CONVENIO").bold().sized(7.5)},
            {Text(0, head_.client).bold().sized(10), Text(right, head_.convenio).bold().sized(10)},
            {Text(0, head_.clientNit), Text(right, head_.period)}, {Text(0, head_.address), Text(right, head_.dates)},
            {Text(0, head_.telephone), Text(right, head_.contract)}};
    }

    Band footer() {
        return Band{{Title(4000, 1400, "Cargos"), Sum(5450, 1750, line_.charge, "@n18.2")},
            {Title(4000, 1400, "Menos deducciones"), Sum(5450, 1750, line_.deduction, "@n18.2")},
            {Title(4000, 1400, "TOTAL").bold().sized(11), Sum(5450, 1750, line_.value, "@n18.2").bold().sized(11)}, {},
            {Text(0, remark_)}}
            .spaced(60)
            .high(900)
            .ruledAbove();
    }

    void body() override {
        // beginInvoice moves CNV and CPV to each period printed, so the caller's records are kept
        // here and put back at the end.
        const CnvRecord convenio = CNV;
        const CpvRecord calendar = CPV;
        for (const QcnvRow& period : order_.periods) printPeriod(period);
        CNV.record() = convenio;
        CPV.record() = calendar;
    }

    void printPeriod(const QcnvRow& period) {
        std::optional<TemplateFilter> filter;
        if (!order_.expression.empty()) filter.emplace(order_.expression, period);
        // Having no value differs from holding a blank reference. The first row therefore opens an
        // invoice even when it is not invoiced, and the blank rows after it stay in that one.
        std::optional<std::string> invoice;
        for (Rows rows = MLC.query(statementFor(order_, period)).orThrow(); rows.next(); showProgress(head_.convenio)) {
            EMP.lookup(MLC.EMPLEADO);
            if (filter && !filter->holds()) continue;
            if (invoice != MLC.REFERENCIA2) {
                // The reserved line belongs to the invoice that is ending, so it must be printed
                // before beginInvoice replaces the head and the running sum. On the first row
                // there is none to print.
                printWithheld();
                beginInvoice(period, invoice.emplace(MLC.REFERENCIA2));
            }
            takeRow();
        }
        // No further row announces the end of the last invoice, so its reserved line is printed
        // here. A period whose rows are all reserved has begun an invoice and does not get the
        // notice of no movement.
        printWithheld();
        if (invoice) return;
        beginInvoice(period, "");
        printLine({"", "No hay movimiento que imprimir.", "", 0, 0, 0, 0});
    }

    void beginInvoice(const QcnvRow& period, const std::string& number) {
        CNV.lookup(period.CONVENIO);
        CPV.lookup(period.CONVENIO, period.ANO, period.MES, period.PERIODO);
        // A number that FCT does not hold is still printed, but without a date and without
        // comparing the value.
        const bool recorded = !number.empty() && FCT.lookup(number);
        // The invoice's own client goes before the convenio's. Its data are copied into head_,
        // because takeRow moves PRO to other third parties.
        PRO.lookup(recorded && !isBlank(FCT.IDTERCERO) ? FCT.IDTERCERO : CNV.IDTERCERO);
        const std::string periodCode = join({period.ANO, period.MES, period.PERIODO}, "-");
        // The period is part of the key, so the uninvoiced rows of two periods, whose number is
        // blank in both, still make two documents.
        head_ = {.key = join({period.CONVENIO, periodCode, number}, "\n"),
            .number = number.empty() ? "Sin facturar" : "No. " + number,
            .date = recorded ? labelled("Fecha ", FECHASTR(FCT.FECHA)) : "",
            .client = PRO.RAZONSOCIAL,
            .clientNit = labelled("NIT ", PRO.NIT + labelled("-", PRO.DV)),
            .address = PRO.DIRECCION,
            .telephone = labelled("Tel. ", PRO.TELEFONOS),
            .convenio = period.CONVENIO + labelled(" - ", CNV.DESCRIPCION),
            .contract = labelled("Contrato ", CNV.NROCONTRATO),
            .period = "Periodo " + periodCode + labelled(", ", CPV.DESCRIPCION),
            .dates = labelled("Del ", FECHASTR(CPV.F_INI)) + labelled(" al ", FECHASTR(CPV.F_FIN))};
        recordedValue_ = recorded ? std::optional<Decimal<2>>(FCT.VALOR) : std::nullopt;
        printed_ = 0;
    }

    void takeRow() {
        CPT.lookup(MLC.CONCEPTO);
        // One of the two is zero: an earning of 100 gives charge 100 and deduction 0, a deduction
        // of 30 gives 0 and 30.
        const Real charge = CPT.isEarning() ? MLC.VALOR : 0, deduction = MLC.VALOR - charge;
        if (!maySee(MLC.EMPLEADO, MLC.CONCEPTO)) {
            if (!withheld_) withheld_ = Detail{"", "Detalle reservado", "", 0, 0, 0, 0};
            withheld_->charge += charge;
            withheld_->deduction += deduction;
            return;
        }
        const bool thirdParty = isThirdParty(MLC.TP_TERCERO);
        // A third party's row without a TERCERO is looked up in PRO by its EMPLEADO.
        const std::string code = thirdParty && !isBlank(MLC.TERCERO) ? MLC.TERCERO : MLC.EMPLEADO;
        if (thirdParty) PRO.lookup(code);
        // The convenio's own description of the concept wins; the general one stands in when that
        // is missing or blank.
        const bool agreed = CPTV.lookup(MLC.CONVENIO, MLC.CONCEPTO) && !isBlank(CPTV.DESCRIPCION);
        printLine({code, thirdParty ? PRO.RAZONSOCIAL : EMP.fullName(), agreed ? CPTV.DESCRIPCION : CPT.DESCRIPCION,
            MLC.HORAS, charge, deduction, 0});
    }

    /// The rows that the user may not see are billed all the same, in one line at the end of their invoice.
    void printWithheld() {
        // The exchange empties withheld_ as it is printed, so the amounts cannot appear again in
        // the next invoice.
        if (withheld_) printLine(*std::exchange(withheld_, std::nullopt));
    }

    void printLine(Detail line) {
        line_ = std::move(line);
        line_.value = line_.charge - line_.deduction;
        // The sum keeps six decimals and is brought to two only to be compared. The remark is
        // worked out anew on each line: for an invoice of 100 with lines of 60 and 40, it is set
        // after the first and blank after the second.
        printed_ += line_.value;
        // A classified print may hold only part of an invoice, and must not pass for the whole.
        const bool partial = recordedValue_ && rescale(printed_.units, 6, 2) != recordedValue_->units;
        remark_ = partial ? "Este detalle no suma el valor de la factura, que es " +
                                Picture("@n18.2").show(*recordedValue_) + "."
                          : "";
        report().printDetail();
    }

    Order order_;
    Head head_;
    Detail line_;
    std::optional<Detail> withheld_;
    std::optional<Decimal<2>> recordedValue_;
    Decimal<6> printed_;
    std::string remark_;
};

}  // namespace

extern "C" void FACT1() {
    if (Order order = takeOrder(); !order.periods.empty()) Invoices(std::move(order)).run();
}
