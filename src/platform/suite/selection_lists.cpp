/*
 * Shows the rows of a table in a window of its own and lets the user pick one. The public
 * functions only describe a list by title, table, columns and conditions; select() builds the
 * window, runs it and settles the result. GlobalRequest says on entry whether a row may be chosen,
 * and GlobalResponse tells on return whether one was. The chosen row itself travels in the table's
 * buffer, which is put back when nothing was chosen. Limits taken from GLO are read when the list
 * opens, so callers set them beforehand.
 */
#include "suite/selection_lists.h"

#include "data/globals.h"
#include "data/tables.h"
#include "suite/states.h"
#include "suite/support.h"
#include "ui/browse.h"
#include "ui/layout.h"

namespace convenios {
namespace {

using namespace ui;

struct SelectionList {
    std::string title;
    FileManager& table;
    std::vector<Column> columns;
    // Holds for as long as the list is open, whatever the user checks; openOnly is the part that
    // the check box can lift.
    std::string condition = {};
    // Fills the columns that are not fields of the table, from the row then in the buffer.
    Handler prepareRow = {};
    /// What the list is limited to until the user checks "?Cerrados".
    std::string openOnly = {};
};

// An empty side drops out, so neither a stray AND nor an empty condition arises. No parentheses
// are added: a condition with an OR must bring its own.
std::string both(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() ? a + b : a + " AND " + b;
}

/// Blank stands for all.
std::string within(std::string_view column, std::string_view value) {
    return isBlank(value) ? "" : std::string(column) + " = " + FNSQLFMT(value);
}

/// The rows stand in the order of the table's key; the user searches the column that is listed first.
void select(const SelectionList& list) {
    // Any request other than View allows a choice, Request::None included.
    const bool selecting = GlobalRequest != Request::View;
    // Browsing runs rows through the table's buffer, so its contents are copied before the window
    // opens.
    const sql::CellRow before = list.table.values();
    const std::string label = labelOf(list.columns.front().variable);
    Byte closedToo = 0;

    WindowManager window(Window(list.title, Row("&Buscar :", Locator("?BUSCAR", "@s20")), List("?LIST", list.columns),
        Check(closedToo, "Mostrar también los &cerrados").named("?Cerrados"),
        Buttons(DefaultButton("?Select", "&Seleccionar"), CloseButton())));
    // The label is cut after its first colon. Without a colon, find() gives npos and npos + 1
    // wraps round to 0, so the whole label is kept.
    Browse browse(window, list.table,
        {.list = "?LIST",
            .filter = both(list.condition, list.openOnly),
            .orders = {{sql::columnList(list.table.definition().keys.front().columns),
                label.substr(label.find(':') + 1), "?BUSCAR"}},
            .prepareRow = list.prepareRow});
    browse.highlightBuffer();

    // Serves both the button and the activation of a row. Disabling the button does not stop an
    // activated row, hence the test of selecting here too. When no row can be read the window
    // stays open.
    const Handler choose = [&] {
        if (selecting && browse.readSelected()) window.close(Response::Completed);
    };
    window.on("?Select", choose);
    window.onRowActivated("?LIST", choose);
    // The filter is built anew from both parts each time, so unchecking the box restores the first
    // limit and the list's own condition is never lost.
    window.on("?Cerrados", [&] { browse.setFilter(both(list.condition, closedToo ? "" : list.openOnly)); });
    window.show("?Cerrados", !list.openOnly.empty());
    window.enable("?Select", selecting);
    window.select("?LIST");

    GlobalResponse = window.takeEvents();
    if (GlobalResponse != Response::Completed) list.table.setValues(before);
}

// The columns and the row handler refer to these two locals. That holds because select() returns
// only after its window has closed.
void selectCalendar(std::string title, std::string openOnly) {
    std::string state;
    Long colour = defaultColour;
    select({std::move(title), CPV,
        {{"Convenio", CPV.CONVENIO}, {"Año", CPV.ANO}, {"Mes", CPV.MES}, {"Periodo", CPV.PERIODO},
            {"Descripción", CPV.DESCRIPCION}, {"Desde", CPV.F_INI}, {"Hasta", CPV.F_FIN},
            Column("Estado", state).withColour(colour)},
        within("CONVENIO", GLO.CONVENIO),
        [&] {
            // A state that is neither blank nor "1" is shown as stored and in grey. Such a row can
            // appear in the open list as well, whose filter leaves out only "1".
            const bool open = isOpenCalendar(CPV.ESTADO);
            state = open ? "Abierto" : isClosedCalendar(CPV.ESTADO) ? "Cerrado" : CPV.ESTADO.c_str();
            colour = open ? defaultColour : grey;
        },
        std::move(openOnly)});
}

// The table must have a DESCRIPCION field besides the named code. The code column is listed first
// and so gives the search its label, while the order comes from the table's key.
void selectCode(std::string title, FileManager& table, std::string_view code, std::string condition = {}) {
    select({std::move(title), table, {{"Código", table.field(code)}, {"Descripción", table.field("DESCRIPCION")}},
        std::move(condition)});
}

// Both sides are upper-cased, so the case in which the index was typed or stored does not matter.
std::string ofStructureIndex() {
    return "UPPER(INDICE) = " + FNSQLFMT(upper(GLO.INDICE));
}

}  // namespace

// The request goes back to None, not to its earlier value; a caller that still needs its own
// request must keep a copy.
bool selectFrom(void (*list)()) {
    GlobalRequest = Request::Select;
    list();
    GlobalRequest = Request::None;
    return GlobalResponse == Response::Completed;
}

void ZQ1RB::BRWCNV() {
    select({"Convenios", CNV,
        {{"Convenio", CNV.CONVENIO}, {"Descripción", CNV.DESCRIPCION}, {"Desde", CNV.FECHA_INI},
            {"Hasta", CNV.FECHA_FIN}}});
}

void ZQ1RB::SLCCPV() {
    selectCalendar("Calendarios", "");
}
void ZQ1RB::SLCCPVA() {
    // The condition goes in as openOnly and not as a fixed limit, which is what makes the check
    // box for closed calendars appear. SLCCPV passes an empty one, and the box stays hidden.
    selectCalendar("Calendarios abiertos", unclosedCalendar("ESTADO"));
}

void ZQ1RB::SLCEMPV() {
    // The row handler looks up each employee for the name and so overwrites EMP. The copy is put
    // back at the end even when a row was chosen, since the answer lies in EMPV alone.
    const EmpRecord employee = EMP;
    std::string name;
    select({"Empleados del convenio", EMPV,
        {{"Empleado", EMPV.EMPLEADO}, {"Apellidos y nombre", name}, {"Convenio", EMPV.CONVENIO},
            {"Estado", EMPV.ESTADO}},
        within("CONVENIO", GLO.CONVENIO), [&] {
            EMP.lookup(EMPV.EMPLEADO);
            name = EMP.fullName();
        }});
    EMP.record() = employee;
}

void ZQ1RB::SLCCPTVCNV() {
    select({"Conceptos del convenio", CPTV,
        {{"Concepto", CPTV.CONCEPTO}, {"Descripción", CPTV.DESCRIPCION}, {"Código en el convenio", CPTV.CPTCNV},
            {"Convenio", CPTV.CONVENIO}},
        within("CONVENIO", GLO.CONVENIO)});
}

void KE7::BRWAGC() {
    selectCode("Agrupaciones de conceptos", AGC, "AGRUPACION");
}
void KE7::SLCEMP() {
    select({"Empleados", EMP, {{"Empleado", EMP.EMPLEADO}, {"Apellidos", EMP.APELLIDO}, {"Nombre", EMP.NOMBRE}}});
}

// Takes the rows whose FMT_CIR is blank or NULL; SLCLGJRET takes the others, so the two lists do
// not overlap.
void KE7::SLCLGJCOL() {
    select({"Informes columnarios", LGJ, {{"Código", LGJ.CODIGO}, {"Título", LGJ.TITULO}, {"Salida", LGJ.SALIDA}},
        flagIs("FMT_CIR", "")});
}

void KE7::SLCLGJRET() {
    select({"Formatos de factura", LGJ, {{"Código", LGJ.CODIGO}, {"Título", LGJ.TITULO}, {"Módulo", LGJ.FMT_CIR}},
        flagIsNot("FMT_CIR", "")});
}

void TARIS::BRWOFI() {
    selectCode("Oficios", OFI, "OFICIO");
}
void TARIS::BRWREL() {
    selectCode("Relaciones laborales", REL, "REL_LABORAL");
}
void TARIS::BRWRSI() {
    selectCode("Relaciones sindicales", RSI, "REL_SINDICAL");
}

void OVTU0::BRWDTS() {
    selectCode("Códigos de " + GLO.INDICE, DTS, "CODIGO", ofStructureIndex());
}
// The company is compared directly and not through within(), so a blank GLO.CIAUSR does not open
// the list to all companies.
void OVTU0::BRWDTX() {
    selectCode(
        "Códigos de " + GLO.INDICE, DTX, "CODIGO", both(ofStructureIndex(), "COMPANIA = " + FNSQLFMT(GLO.CIAUSR)));
}
void OVTU0::BRWPRO() {
    select({"Terceros", PRO, {{"Tercero", PRO.IDTERCERO}, {"Razón social", PRO.RAZONSOCIAL}, {"NIT", PRO.NIT}}});
}

void HIN::SLCNOM() {
    select({"Nóminas", NOM, {{"Tipo", NOM.TIPO_NOM}, {"Clase", NOM.CLASE_NOM}, {"Descripción", NOM.DESCRIPCION}}});
}

// The two limits work apart: with a type and a blank class, every class of that type is listed.
void HIN::SLCCPRN() {
    select({"Periodos de nómina", CPR,
        {{"Tipo", CPR.TIPO_NOM}, {"Clase", CPR.CLASE_NOM}, {"Año", CPR.ANO}, {"Mes", CPR.MES}, {"Periodo", CPR.PERIODO},
            {"Descripción", CPR.DESCRIPCION}},
        both(within("TIPO_NOM", GLO.TIPO_NOM), within("CLASE_NOM", GLO.CLASE_NOM))});
}

// A blank GLO.TIPOPLT lists the templates of all types.
void WXUF::BRWPLT() {
    selectCode("Plantillas", PLT, "CODIGO", within("TIPO", GLO.TIPOPLT));
}

}  // namespace convenios
