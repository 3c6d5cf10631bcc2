/*
 * Builds the window of the novelty form out of one function per tab and names the procedure with
 * its tables and controls. The entries are bound straight to NVNV, so what the user types is at
 * once in the record that the form and the structure code functions work on. The form reaches
 * controls by names such as "?TAB3" and "?Button22", so a name changed here has to change there
 * too. The structure tab is drawn from the table behind structureFields(), not written out field
 * by field.
 */
#include "novelties/novelty_form_layout.h"

#include "novelties/structure_codes.h"

namespace convenios {
namespace {

// Any request other than insert, change or view, such as a delete, gets an empty title.
std::string titleFor(Request request) {
    if (request == Request::Insert) return "Registro de Conceptos por Convenios";
    return request == Request::Change || request == Request::View ? "Registro de Novedades por Convenios" : "";
}

// In the drop list each text is followed by the value that it stores after "#". The form compares
// with these same "E" and "T" to choose between employee and third party.
Control generalTab(Variable holderName) {
    return Tab("General",
        Row("Tipo :", Drop(NVNV.TP_TERCERO, "Empleado|#E|Tercero|#T").withTip("Si Empleado ó Tercero")),
        Row("Empleado :", Entry(NVNV.EMPLEADO), LookupButton("?Button22"), Display(holderName).named("?LOC:NOMBRE")),
        Row("Concepto :", Entry(NVNV.CONCEPTO), LookupButton("?CallLookup:2"), Display(CPT.DESCRIPCION)),
        Row("Valor :", Entry(NVNV.VALOR, "@n13.2")), Row("Horas :", Entry(NVNV.HORAS, "@n9.2")),
        Row("Cantidad:", Entry(NVNV.CANTIDAD, "@n11.2")),
        Row("Operación:",
            Entry(NVNV.OPERACION).withTip("Blanco - Reemplaza\n2          - agrega\n0 NORMAL 5 AJUSTE 2 ADIC 3 ASO")),
        Row("Base :", Entry(NVNV.BASE, "@n16.2")),
        Row("% :", Entry(NVNV.POR_BASE, "@n14.4").withTip("Porcentaje de la Base")));
}

// Each field gets its button here whether or not the company uses its index. PrepararEstructura()
// then decides which buttons are seen.
Control structureColumn(std::span<const StructureField> fields) {
    Control column = Stack();
    for (const StructureField& field : fields)
        column.children.push_back(
            Row(field.prompt, Entry(field.code(), field.picture).wide(20), LookupButton(field.button)));
    return column;
}

Control structureTab() {
    const auto fields = structureFields();
    // The 16 fields make two columns of 8, the first ending with NIVEL. With an odd number the
    // second column takes the extra one: 17 would give 8 and 9.
    const std::size_t half = fields.size() / 2;
    return Tab("Estructura", Row(structureColumn(fields.first(half)), structureColumn(fields.subspan(half))));
}

// The form shows or hides this tab as a whole by its name, and asks for REFERENCIA1 and DETALLE
// only while it is visible. MCPCNS is shown without an entry because the form sets it and later
// judges by it whether the novelty was generated.
Control accountingTab() {
    return Tab("Inf. Financiera", Row("Origen :", Display(NVNV.MCPCNS)),
        Row("&Referencia (1):", Entry(NVNV.REFERENCIA1)), Row("&Referencia (2):", Entry(NVNV.REFERENCIA2)),
        Row("&Comprobante:", Entry(NVNV.COMPROBANTE)), Row("Documento :", Entry(NVNV.DOCUMENTO)),
        Row("&Cuenta:", Entry(NVNV.COD_CONTABLE)),
        Row("&Fecha Contable:", Entry(NVNV.FECHACTABLE, "@d6."), CalendarButton("?Button23")),
        Row("&Detalle:", Entry(NVNV.DETALLE)))
        .named("?TAB3");
}

}  // namespace

// A structure field appears here twice, by its entry and by its button, as in "?NVNV:CCOSTO" and
// "?Button24". These names have to agree with the table of structure fields and with the tabs
// above.
Procedure noveltyFormProcedure() {
    return {"Zqrb:FrmNVNV", "ARE CCO DPT NVNV REL SEC CPTV CNV CPT EMPV OFI SUC RSI PLT WAD DTX DTS TRC DTUP PRO",
        {"?NVNV:EMPLEADO", "?Button22", "?NVNV:CONCEPTO", "?CallLookup:2", "?NVNV:VALOR", "?NVNV:HORAS",
            "?NVNV:CANTIDAD", "?NVNV:OPERACION", "?NVNV:BASE", "?NVNV:POR_BASE", "?NVNV:CCOSTO", "?Button24",
            "?NVNV:OFICIO", "?CallLookup:4", "?NVNV:DPTO", "?Button25", "?NVNV:AREA", "?Button26", "?NVNV:GRUPO",
            "?Button14", "?NVNV:SUBGRUPO", "?Button15", "?NVNV:UBICACION", "?NVNV:NIVEL", "?Button17", "?Button16",
            "?NVNV:SECCION", "?Button27", "?NVNV:SUC_CIA", "?Button28", "?NVNV:REL_LABORAL", "?CallLookup:9",
            "?NVNV:REL_SINDICAL", "?CallLookup:10", "?NVNV:DIVISION", "?Button18", "?NVNV:SUBDIVISION", "?Button19",
            "?NVNV:PROYECTO", "?Button20", "?NVNV:CLASE_EMP", "?Button21", "?NVNV:REFERENCIA1", "?NVNV:REFERENCIA2",
            "?NVNV:COMPROBANTE", "?NVNV:DOCUMENTO", "?NVNV:COD_CONTABLE", "?NVNV:FECHACTABLE", "?Button23",
            "?NVNV:DETALLE", "?OK", "?Cancel", "?Help"}};
}

// The name of the holder is passed in because it is a variable of the form and not a column. The
// convenio comes from CNV, which the form looks up while it prepares.
Control noveltyFormLayout(Request request, Variable holderName) {
    return Window(titleFor(request), Row("Convenio :", Display(CNV.CONVENIO), Display(CNV.DESCRIPCION, "@s30")),
        Sheet(generalTab(holderName), structureTab(), accountingTab()),
        Buttons(DefaultButton("?OK"), CancelButton(), HelpButton()));
}

}  // namespace convenios
