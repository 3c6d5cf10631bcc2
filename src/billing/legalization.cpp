/*
 * Builds a legalization report from the widths, captions and columns of a LegalizationForm. Laying
 * the columns fills grid_ with headings, row items, totals and concept sums that share their x
 * positions, and the bands are then cut from that grid, so layout() must run before bands(). As
 * rows are taken, their values are added to totals_, one sum for each amount that has a value
 * column.
 */
#include "billing/legalization.h"

namespace convenios {
namespace {

/// A heading stands right-aligned over its amounts, and may reach into most of the gap before them.
constexpr int columnGap = 50, headingGap = 20, conceptDescriptionAt = 400;

}  // namespace

// The base is initialized before form_, so name and geometry are read before the form is moved
// from. The body must use form_, as the parameter has been emptied by then.
Legalization::Legalization(LegalizationForm form)
    : SupplySummary(form.name, form.geometry, "Zqrb:RptCompSumMLCedebug"), form_(std::move(form)) {
    setTitle(form_.title);
}

// A room of 0 leaves the column out and does not move x, so the next one takes its place.
// Otherwise the text stops short of the next column by the gap: the Nit of 700 is 650 wide and
// Beneficiario begins at 700.
void Legalization::addText(const char* caption, int room, Item item) {
    if (room == 0) return;
    item.x = grid_.x;
    grid_.titles.push_back(Text(grid_.x, caption).wide(room - columnGap));
    grid_.movement.push_back(std::move(item).wide(room - columnGap));
    grid_.x += room;
}

void Legalization::addAmount(const LegalizationForm::Amount& amount) {
    const int x = grid_.x + columnGap, room = amount.width - columnGap;
    // Heading and figure end at the same right edge. With x at 6850 and a width of 760, the figure
    // runs from 6900 for 710 and the heading from 6870 for 740, both to 7610.
    const int headingX = grid_.x + headingGap, headingRoom = amount.width - headingGap;
    grid_.x += amount.width;
    grid_.upperTitles.push_back(Title(headingX, headingRoom, amount.upperCaption));
    grid_.titles.push_back(Title(headingX, headingRoom, amount.caption));
    // The rate leaves here, so it adds nothing to the summary, the total line or totals_.
    if (!amount.column) return grid_.movement.push_back(Text(x, QLMLC.TR_RETICA, "@s6").rightAligned(room));
    grid_.movement.push_back(Number(x, room, QLMLC.*amount.column, amount.picture));
    grid_.summary.push_back(Number(x, room, QLCPTV.*amount.column, amount.picture));
    // A deque keeps its elements in place as it grows at the end, so the sum given to this item
    // stays the one that takeRow adds to. A vector could move it.
    grid_.total.push_back(Number(x, room, totals_.emplace_back(Total{amount.column}).sum, amount.totalPicture));
}

void Legalization::layColumns() {
    const LegalizationForm::TextWidths& widths = form_.texts;
    addText("Nit", widths.nit, Text(0, QLMLC.IDTERCERO, "@s12"));
    addText("Beneficiario", widths.beneficiary, Text(0, RAZONSOCIAL).wrapped());
    addText("Detalle", widths.detail, Text(0, QLMLC.DETALLE).wrapped());
    addText("Dirección", widths.address, Text(0, DIRECCION).wrapped());
    addText("Telefono", widths.telephone, Text(0, TELEFONOS).wrapped());
    addText("Ref", widths.reference, Text(0, QLMLC.REFERENCIA1, "@s12"));
    addText("Fecha", widths.date, Text(0, QLMLC.FECHACTABLE, "@d6.b"));
    // Both lines are assigned here and appended to by addAmount, so this must come before the
    // amounts.
    grid_.summary = {Text(0, QLCPTV.CPTCNV), Text(conceptDescriptionAt, QLCPTV.DESCRIPCION)};
    grid_.total = {Text(grid_.x - 1000, "Total General ... ")};
    for (const LegalizationForm::Amount& amount : form_.amounts) addAmount(amount);

    // The billed value gets what is left. In the plain form the texts take 6850 and the amounts
    // 2800, so it starts at 9700; a width of 10448 leaves it 748.
    const int x = grid_.x + columnGap, room = width() - x;
    grid_.titles.push_back(Title(x, room, "Valor"));
    grid_.movement.push_back(Number(x, room, QLMLC.VALOR, "@n-18.2b"));
    grid_.summary.push_back(Number(x, room, QLCPTV.VALOR, "@n-20.2"));
    grid_.total.push_back(Number(x, room, T_GENERAL, "@n-20.2"));
    // Done last, when both heading lines are complete, so that no heading misses its size.
    for (Line* line : {&grid_.upperTitles, &grid_.titles})
        for (Item& title : *line) title.points = form_.titlePoints;
}

ReportLayout Legalization::layout() {
    // The columns are appended to grid_, so they are laid once for each report object.
    layColumns();
    const Heading heading{
        "Legalizaciones", periodLine, "Ref - " + form_.name, form_.plain ? "NORVE  - Kelmar Ltda" : "", true};
    std::vector<Line> grouping;
    if (form_.plain) grouping.push_back({Text(0, "Agrupacion :"), Text(700, GLO.AGRUP_CPT_D, "@s4")});
    return {.points = form_.points,
        .pageHeader = pageHeader(heading, grouping),
        .columnTitles = Band{grid_.upperTitles, grid_.titles}.bold().ruledAbove().ruledBelow()};
}

Band Legalization::convenioHeading() {
    if (form_.plain)
        return {{Text(0, DSC_CONVENIO).bold().sized(8), Number(width() - 1300, 1300, QLCNV.VALOR, "@n-21.2").bold()},
            {Text(0, DSC_AREA)}, billedPeriod(0, form_.points)};
    // The period starts left of the centre by a distance that grows with the type: 1050 at 7
    // points, 900 at 6.
    return {{Text(0, DSC_CONVENIO).centred(width()).bold().sized(8)}, {Text(0, DSC_AREA).centred(width())},
        billedPeriod(width() / 2 - static_cast<int>(150 * form_.points), form_.points)};
}

std::vector<Line> Legalization::signature() const {
    // The record is looked up first, as the lines below show its auditor fields. The three empty
    // lines leave room to sign.
    EPR.lookup(GLO.CIAUSR);
    const auto centred = [this](Item item) { return Line{std::move(item).centred(width()).sized(8)}; };
    return {{}, {}, {}, centred(Caption(0, std::string(45, '_'))), centred(Text(0, "Revisor Fiscal").bold()),
        centred(Text(0, EPR.REVISOR)), centred(Text(0, EPR.NITREVISOR)), centred(Text(0, EPR.TPREVISOR))};
}

SupplySummary::Bands Legalization::bands() {
    // layColumns adds the billed value last, which is why back() finds it. The concept heading
    // borrows its place, so the concept's value stands over the same column as those of its rows.
    const Item& billed = grid_.summary.back();
    return {.convenio = convenioHeading().spaced(120),
        .conceptHeading =
            Band{{grid_.summary[0], grid_.summary[1], Number(billed.x, billed.width, QLCPTV.VALOR, "@n-18.2b")}}
                .bold()
                .high(200),
        .movement = Band{grid_.movement}.spaced(20),
        .total = Band{grid_.total}.bold().spaced(100).ruledAbove(),
        .conceptSummary = Band{grid_.summary}.high(167),
        .signature = signature()};
}

void Legalization::build() {
    form_.builder(1, trace.on());
    // Sorted after the builder has run, so that rows of one convenio and concept stand together,
    // and within them those of one third party and reference.
    QLMLC.sort<By<&QlmlcRow::CONVENIO, &QlmlcRow::CPTCNV, &QlmlcRow::IDTERCERO, &QlmlcRow::REFERENCIA1>>();
}

void Legalization::CargarClasificadores() {
    const std::string& area = BuscarClasificador("AREA").DESCRIPCION;
    DSC_AREA = area.empty() ? "" : "Dependencia : " + area;
    DSC_CONVENIO = area + " - " + QLCNV.DESC;
}

void Legalization::takeRow() {
    trace(" QLMLC:CONVENIO = ", QLMLC.CONVENIO, " QLMLC:CPTCNV = ", QLMLC.CPTCNV,
        " QLMLC:IDTERCERO = ", QLMLC.IDTERCERO, " QLMLC:REFERENCIA1 = ", QLMLC.REFERENCIA1,
        " QLMLC:CONCEPTO = ", QLMLC.CONCEPTO, " QLMLC:VR_RETFUENTE ", QLMLC.VR_RETFUENTE);
    // Added before the return below, so the company's own rows count in the totals too.
    for (Total& total : totals_) total.sum += QLMLC.*total.column;
    if (QLMLC.EMPLEADO != NIT) return;
    // What the company liquidates to itself has no document to show.
    QLMLC.DETALLE = QLMLC.REFERENCIA1 = "";
    QLMLC.FECHACTABLE = {};
}

}  // namespace convenios
