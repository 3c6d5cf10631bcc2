// CIEBASE, a sample closing: one invoice for the period's rows within the classification and the supply mode.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/globals.h"
#include "data/tables.h"
#include "shell/progress_area.h"
#include "shell/statements.h"
#include "sql/schema.h"
#include "suite/states.h"
#include "suite/support.h"

using namespace convenios;

namespace {

std::string rowsToInvoice() {
    std::string condition = periodCondition("MLC.");
    if (!isBlank(GLO.FILTRADO)) condition += " AND " + GLO.FILTRADO;
    if (GLO.STRING == "Sin Insumo") condition += " AND " + notThirdParty("MLC.TP_TERCERO");
    if (GLO.STRING == "Solo Insumo") condition += " AND " + thirdParty("MLC.TP_TERCERO");
    return condition;
}

std::vector<std::string> firstColumn(const std::string& statement) {
    std::vector<std::string> values;
    for (Rows rows = Rows(statement).orThrow(); rows.next();) values.push_back(rows.text(0));
    return values;
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether the digits `a` stand for a smaller number than the digits `b`, however many there are.
bool smaller(std::string_view a, std::string_view b) {
    const auto significant = [](std::string_view digits) {
        return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    };
    a = significant(a);
    b = significant(b);
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

/// The most characters that an invoice number may have: the invoice's own and each movement row's reference carry it.
constexpr std::size_t carriedWidth =
    std::min(std::remove_cvref_t<decltype(FCT.CNSFCT)>::width, std::remove_cvref_t<decltype(MLC.REFERENCIA2)>::width);

/// One above the highest number among the invoices, kept to its digits, leading zeros and all: another program's
/// "2026022800000001" is followed by "2026022800000002". Invoice numbers that are not numbers, or longer than a
/// movement row can carry, are passed over.
std::string nextInvoiceNumber() {
    std::string last = "0";
    for (std::string number : firstColumn("SELECT CNSFCT FROM FCT")) {
        number = clip(number);
        if (allDigits(number) && number.size() <= carriedWidth && smaller(last, number)) last = number;
    }
    for (auto digit = last.rbegin();; ++digit) {
        if (digit == last.rend()) {
            last.insert(last.begin(), '1');
            break;
        }
        if (*digit != '9') {
            ++*digit;
            break;
        }
        *digit = '0';
    }
    if (last.size() > carriedWidth)
        throw std::runtime_error("El número de factura " + last + " tiene más de " + std::to_string(carriedWidth) +
                                 " cifras y no cabe en el movimiento; no se facturó " + GLO.CONVENIO);
    // Nothing else may carry it: not an invoice, nor a row whose invoice was removed by hand.
    const std::string literal = FNSQLFMT(last);
    if (FCT.lookup(last) || !firstColumn("SELECT 1 FROM MLC WHERE REFERENCIA2 = " + literal).empty())
        throw std::runtime_error("El número de factura " + last + " no está libre; no se facturó " + GLO.CONVENIO);
    return last;
}

/// Earnings less deductions of the rows that carry the invoice.
Real valueOf(const std::string& invoice) {
    Decimal<6> total;
    Rows rows = Rows("SELECT CASE WHEN " + earning() +
                     " THEN MLC.VALOR ELSE -MLC.VALOR END FROM MLC"
                     " LEFT JOIN CPT ON CPT.CONCEPTO = MLC.CONCEPTO WHERE " +
                     periodCondition("MLC.") + " AND " + carriesInvoice(invoice))
                    .orThrow();
    while (rows.next()) total += rows.number(0);
    return rounded(total, 2);
}

Long writeInvoice() {
    const std::string number = nextInvoiceNumber();
    const auto rows =
        MLC.execute("UPDATE MLC SET REFERENCIA2 = " + FNSQLFMT(number) + " WHERE " + rowsToInvoice()).orThrow().changes;
    if (rows == 0) return 0;
    // Each value is within what a value holds, and so was each invoice until now; their sum may not be.
    const Real value = valueOf(number);
    if (std::abs(value) >= sql::largestAmount)
        throw std::runtime_error("La factura del calendario " + clip(GLO.CONVENIO) + " " + GLO.ANO + " " + GLO.MES +
                                 " " + GLO.PRD + " vale 1e15 o más, más de lo que un valor admite; no se facturó " +
                                 GLO.CONVENIO);
    FCT.record() = {number, GLO.CONVENIO, GLO.ANO, GLO.MES, GLO.PRD, GLO.F_CIERRE, CNV.IDTERCERO, value};
    FCT.insert().orThrow();
    return static_cast<Long>(rows);
}

/// Of the invoices that the rows carried before, one that this closing took the last rows from is removed, and one
/// that gave up some is left with the value of the rest, so that nothing is billed twice. No other invoice is
/// touched: not another module's or one entered by hand, which no row carries, nor one whose rows were deleted.
void reduceInvoices(const std::vector<std::string>& numbers) {
    for (const std::string& number : numbers) {
        if (!FCT.lookup(number)) continue;
        const std::string invoice = FNSQLFMT(number);
        // One that is filed under another period is removed too, once no row at all carries it.
        FCT.execute("DELETE FROM FCT WHERE CNSFCT = " + invoice + " AND NOT EXISTS (SELECT 1 FROM MLC WHERE " +
                    carriesInvoice(number) + ")")
            .orThrow();
        FCT.execute("UPDATE FCT SET VALOR = " + plainNumber(valueOf(number)) + " WHERE CNSFCT = " + invoice + " AND " +
                    periodCondition("FCT."))
            .orThrow();
    }
}

}  // namespace

extern "C" void CIEBASE() {
    LimpiarProgreso();
    GLO.HRAINI = timeOfDay();
    // The host holds the calendar; only the numbering of invoices is shared with other convenios.
    Transaction transaction;
    transaction.lock("FCT CNSFCT");
    const auto regenerated = firstColumn("SELECT DISTINCT " + storedText("MLC.REFERENCIA2") + " FROM MLC WHERE " +
                                         invoiced() + " AND " + rowsToInvoice());
    const Long rows = writeInvoice();
    reduceInvoices(regenerated);
    transaction.commit();
    GLO.NMBEMP = "Facturación terminada";
    GLO.DSCCPT = GLO.CONVENIO + ": " + std::to_string(rows) + " registros";
    noteElapsedTime();
    // A full upper bar tells the closing that the period was invoiced; one at 0 that nothing was.
    moveBars(rows > 0 ? 1 : 0, 1, 1, 1);
}
