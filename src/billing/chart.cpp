/*
 * Builds the two charts, each a list of loaders and a list of tax routines. A loader pairs an SQL
 * condition on the account with a function that may flag the lines it brings in; a routine names
 * the flags it sums and the column that receives each sum. Loaders and routines meet only through
 * those flags, so a change to one list usually needs a look at the other. The SQL text is put
 * together when a chart is built, and so holds the company that GLO.CIAUSR named at that moment.
 */
#include "billing/chart.h"

#include "data/globals.h"
#include "suite/states.h"
#include "suite/support.h"

namespace convenios {
namespace {

using Opening = TaxRoutine::Opening;
using Candidates = TaxRoutine::Candidates;
using AccountTags = std::vector<std::pair<std::string_view, Tag>>;

// Kept apart from fixedAccounts because an account can carry another tag there: 28159002 is
// EST_PROD here and EST_PROH in the other list.
const AccountTags stampAccounts = {{"28159001", &QlmchRow::EST_PROH}, {"28159002", &QlmchRow::EST_PROD},
    {"28159003", &QlmchRow::EST_PROA}, {"28159004", &QlmchRow::EST_PROP}};

// A null tag puts the account into the SQL condition but leaves its lines without a flag, which
// makes them gross lines.
const AccountTags fixedAccounts = {{"93959509", nullptr}, {"93959511", nullptr}, {"93959510", &QlmchRow::EST_IVA},
    {"93959512", &QlmchRow::HIPOCONS}, {"236705", &QlmchRow::EST_RELE}, {"236551", &QlmchRow::EST_RELE},
    {"236704", &QlmchRow::REGCOMU}, {"236810", &QlmchRow::RETICA}, {"236811", &QlmchRow::RETICA},
    {"236812", &QlmchRow::RETICA}, {"28159001", &QlmchRow::EST_PROH}, {"28159002", &QlmchRow::EST_PROH},
    {"28159004", &QlmchRow::EST_PROH}, {"28159005", &QlmchRow::EST_PROH}, {"28159006", &QlmchRow::EST_PROH}};

constexpr std::string_view simplifiedRegimeAccount = "236706";

// Gives the rate as text, for example 0.004 for 23681503, and an empty view for an account outside
// the table. The view points at a string literal, so it stays valid after the call.
std::string_view icaRate(std::string_view account) {
    static const std::pair<std::string_view, std::vector<std::string_view>> rates[] = {
        {"0.002", {"23681501", "23682001", "23682501"}},
        {"0.003", {"23681502", "23682002", "23682502"}},
        {"0.004", {"23681503", "23682003"}},
        {"0.005", {"23681504", "23682004", "23682503"}},
        {"0.006", {"23682504"}},
        {"0.007", {"23682005", "23681505", "23682505"}},
        {"0.008", {"23682007"}},
        {"0.010", {"23682006", "23682506"}},
    };
    for (const auto& [rate, accounts] : rates)
        if (std::ranges::count(accounts, account) > 0) return rate;
    return {};
}

// CUENTA is left unqualified and so means the column of whatever query the text lands in: the
// line's own account in the fixed chart, the account in CUE when withholdingAccounts nests it. The
// list must not be empty, since it would give IN ().
std::string among(const AccountTags& accounts) {
    std::vector<std::string> literals;
    for (const auto& [account, tag] : accounts) literals.push_back(FNSQLFMT(account));
    return " CUENTA IN (" + join(literals, ",") + ")";
}

// The narrowing is pasted in right before the test of the indicator, so it has to end in AND, as
// the one from CargarEstampillas does. Left empty, it adds nothing but a blank.
std::string withholdingAccounts(std::string_view indicator, const std::string& narrowing = {}) {
    return " CUENTA IN(SELECT CUENTA  FROM CUE WHERE  COMPANIA = " + FNSQLFMT(GLO.CIAUSR) + " AND " + narrowing + " " +
           flagIs("INDCPTORET", indicator) + ")";
}

auto tagAll(Tag tag) {
    return [tag](QlmchRow& line, Trace&) { line.*tag = 1; };
}

// The closure holds a reference to the list, so the list must outlive the loader. The two
// constants above do; a temporary would not.
auto tagByAccount(const AccountTags& accounts) {
    return [&accounts](QlmchRow& line, Trace&) {
        for (const auto& [account, tag] : accounts)
            if (tag && account == line.CUENTA) line.*tag = 1;
    };
}

// Takes 236706 as REGSIMP and whatever other account the loader let through as REGCOMU.
void tagRegime(QlmchRow& line, Trace& trace) {
    (line.CUENTA == simplifiedRegimeAccount ? line.REGSIMP : line.REGCOMU) = 1;
    trace.GrabarTraza(" MCH:CUENTA ", line.CUENTA, " QLMCH:REGSIMP ", line.REGSIMP, " QLMCH:REGCOMU ", line.REGCOMU);
}

void tagIca(QlmchRow& line, Trace& trace) {
    trace.GrabarTraza(" REFERENCIA1 ", line.REFERENCIA1, " TERCERO ", line.IDTERCERO, " VALOR ", line.VALOR, " TIPO ",
        line.TIPO, " CUENTA ", line.CUENTA);
    line.RETICA = 1;
    // The rate travels with the line as text and takes no part in the sum of the tax.
    line.TARICA = icaRate(line.CUENTA);
    trace.GrabarTraza(
        " ADD RETEICA REFERENCIA1 ", line.REFERENCIA1, " QLMCH:RETICA ", line.RETICA, " QLMCH:TARICA ", line.TARICA);
}

LineLoader CargarValorBruto() {
    // With no tag function these lines stay without a flag, and that is what marks them as gross.
    return {" VALOR_BRUTO ", " CUENTA IN(SELECT IDENTIFICADOR  FROM VGSD WHERE " + supplyVariables() + ")"};
}
LineLoader CargarRetencion() {
    return {" RETENCION ", withholdingAccounts("R"), tagAll(&QlmchRow::RETFUENTE)};
}
LineLoader CargarImpoconsumo() {
    return {" IPOCONSUMO ", withholdingAccounts("P"), tagAll(&QlmchRow::HIPOCONS)};
}
LineLoader CargarReteIVA() {
    // The closing true is creditsOnly, which no other loader here sets.
    return {" RETEIVA ", withholdingAccounts("V"), tagRegime, true};
}
LineLoader CargarReteICA() {
    return {" RETEICA ", withholdingAccounts("I"), tagIca};
}
LineLoader CargarEstampillas() {
    return {" ESTAMPILLA ", withholdingAccounts("O", among(stampAccounts) + " AND "), tagByAccount(stampAccounts)};
}
LineLoader CargarCuentasFijas() {
    return {" CUENTAS ", among(fixedAccounts), tagByAccount(fixedAccounts)};
}

/// The routines that both charts run, in their order. The stamp taxes come last.
std::vector<TaxRoutine> commonTaxes(Opening ofWithholding) {
    return {
        {"CALCULA_VLRRETEFTE", {{"RETFUENTE", &QlmchRow::RETFUENTE, &BillingValues::VR_RETFUENTE}}, ofWithholding,
            Candidates::None},
        {"CALCULA_VLRIPOCON", {{"HIPOCONS", &QlmchRow::HIPOCONS, &BillingValues::VR_HIPOCON}}, Opening::Row},
        {"CALCULA_VLRRETIVA",
            {{"REGSIMP", &QlmchRow::REGSIMP, &BillingValues::VR_REGSIMP},
                {"REGCOMU", &QlmchRow::REGCOMU, &BillingValues::VR_REGCOMU}},
            Opening::LastLine},
        {"CALCULA_VLRRETICA", {{"RETICA", &QlmchRow::RETICA, &BillingValues::VR_RETICA}}, Opening::LastLine},
        {"CALCULA_VLRESTAM",
            {{"EST_PROH", &QlmchRow::EST_PROH, &BillingValues::VR_EST_PROH},
                {"EST_PROD", &QlmchRow::EST_PROD, &BillingValues::VR_EST_PROD},
                {"EST_PROA", &QlmchRow::EST_PROA, &BillingValues::VR_EST_PROA},
                {"EST_PROP", &QlmchRow::EST_PROP, &BillingValues::VR_EST_PROP}},
            Opening::Row},
    };
}

}  // namespace

std::string supplyVariables() {
    return " USO = " + FNSQLFMT("Cuentas") + " AND  IDVARIABLE LIKE " + FNSQLFMT("CUE:Suministro%");
}

Chart configuredChart() {
    return {.loaders = {CargarValorBruto(), CargarRetencion(), CargarImpoconsumo(), CargarReteIVA(), CargarReteICA(),
                CargarEstampillas()},
        .taxes = commonTaxes(Opening::Silent),
        .alsoBilled = &BillingValues::VR_REGSIMP,
        .fixed = false};
}

Chart fixedChart() {
    std::vector<TaxRoutine> taxes = commonTaxes(Opening::Row);
    // back() is the stamp routine only until CALCULA_VLRRELEXT is appended below, so this step has
    // to come before that one.
    taxes.back().kinds.push_back({"EST_PROE", &QlmchRow::EST_PROE, &BillingValues::VR_EST_PROE});
    taxes.insert(taxes.begin(), {"CALCULA_VLRIVA", {{"EST_IVA", &QlmchRow::EST_IVA, &BillingValues::VR_IVA}},
                                    Opening::Row, Candidates::OfTheRow});
    taxes.push_back(
        {"CALCULA_VLRRELEXT", {{"EST_RELE", &QlmchRow::EST_RELE, &BillingValues::VR_REL_EST}}, Opening::LastLine});
    return {.loaders = {CargarCuentasFijas(), CargarRetencion()},
        .taxes = std::move(taxes),
        .alsoBilled = &BillingValues::VR_REL_EST,
        .fixed = true};
}

}  // namespace convenios
