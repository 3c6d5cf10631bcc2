// Wqrb:WinDisHoras: the options window that starts the hours reports, the supply summaries and the exports.
#include "data/module_queues.h"
#include "reports/range_window.h"
#include "shell/settings.h"
#include "suite/dialogs.h"

namespace convenios {
namespace {

// Reads the LGJ buffer, so the answer belongs to whichever definition was looked up last;
// adaptToDefinition and execute both depend on an LGJ.lookup before it.
bool definitionWrites(std::string_view output) {
    return sameText(LGJ.SALIDA, output);
}

// `load` takes no argument because rows.next() leaves each row in the table's global record, from
// which the callback copies it into its queue.
template <class Record, class Load>
void loadStructure(Table<Record>& table, Load load) {
    Rows rows = table.query("SELECT * FROM " + std::string(table.definition().name));
    if (rows.failed()) message(rows.status().driverMessage);
    while (rows.next()) load();
}

/// The supply summaries describe their break values from these queues.
void loadStructureDescriptions() {
    loadStructure(DTR, [] { QGDTR.add(DTR); });
    loadStructure(DTS, [] { QGDTS.add({.INDICE = DTS.INDICE, .CODIGO = DTS.CODIGO, .DESCRIPCION = DTS.DESCRIPCION}); });
    loadStructure(DTX, [] { QGDTX.add(DTX); });
}

// Runs when the window opens as well as when it closes: loadStructureDescriptions appends, and
// rows left from before would then stand in the queues twice.
void freeModuleQueues() {
    LiberarColas();
    freeStructureQueues();
}

// Keeps the options consistent with each other and starts one report or export on ?Button6. The
// started procedures are called without arguments, so their condition and order go through GLO.
class ReportLauncher : public RangeWindow {
public:
    ReportLauncher()
        : RangeWindow({"Wqrb:WinDisHoras", "AGC LGJ CNV CPV DTR DTS DTX",
              {"?glo:agrup_cpt_d", "?CallLookAgr", "?glo:Informe", "?CallLookup", "?glo:arh_exp", "?GLO:CONVENIO",
                  "?CallLookNmn", "?loc:convenioh", "?CallLookup:2", "?glo:f_d", "?Button8", "?glo:f_h", "?Button9",
                  "?CallLookup:4", "?LOC:ANO", "?LOC:MES", "?LOC:PRD", "?CallLookup:3", "?LOC:ANO_h", "?LOC:MES_h",
                  "?LOC:PRD_h", "?Button6", "?Close"}}) {}

private:
    Control layout() override {
        return Window("Distribucion de Horas",
            Row(Stack(Group("Selección", conveniosRow(),
                          Row("Del :", Entry(GLO.F_D), CalendarButton("?Button8"), "Al :", Entry(GLO.F_H),
                              CalendarButton("?Button9"))
                              .named("?FECHAS"),
                          Check(GLO.FCHEXAC, "Solo Fechas Exactas ?"),
                          Check(byPeriod_, "Filtrar por Periodo de pago").named("?LOC:POR_PERIODO"),
                          periodsRow().named("?PERIODOS")),
                    Group("Informe",
                        Row("Informe de :", Drop(kind_, "Nomina|#N|Suministros|#S").named("?LOC:TP_INFORME")),
                        Row("Presentacion :", Drop(GLO.TIP_PR, "Normal|Columnaria")),
                        Row("Informe Columnario :", Entry(GLO.INFORME), LookupButton("?CallLookup")),
                        Row("Tipo de Informe :", Drop(GLO.TIPO_INFOR, "Completo|Resumido")),
                        Row("Distribucion por :", Drop(GLO.POR, "Empleado|Concepto")),
                        Row("Archivo a Exportar :", Entry(GLO.ARH_EXP)),
                        Check(GLO.DELETE, "Borrar Archivo Anterior ?"))),
                Group("Opciones", Check(GLO.IND_AGRUPA, "Con Agrupacion de Conceptos"), groupRow(),
                    Check(GLO.SALTO, "Salto de Pagina por Rompimiento ?"),
                    Check(GLO.PORAPELL, "Ordenado por Apellido ?"),
                    Check(special_, "Especial ?").named("?LOC:ESPECIAL"),
                    Check(specialSummary_, "Especial Resumido ? ").named("?LOC:RESUMIDO"),
                    Check(specialComplete_, "Especial Completo ?").named("?LOC:COMPLETO"),
                    Check(clientVariant_, "KVDRX ?").named("?LOC:KVDRX"))),
            Buttons(DefaultButton("?Button6", "Clasificacion", Icon::Run), HelpButton(), CloseButton()));
    }

    void opened() override {
        RangeWindow::opened();
        GLO.TIPO_INFOR = "Completo";
        GLO.TIP_PR = "Normal";
        GLO.POR = "Empleado";
        // The lookup has to come first, as adaptToDefinition judges the definition in LGJ. That
        // call also replaces the TIPO_INFOR set above, with "Resumido" for a text file or a
        // workbook.
        LGJ.lookup(GLO.INFORME);
        GLO.INFORME = LGJ.CODIGO;
        adaptToDefinition();
        applyGrouping();
        applyKind();

        suppliesPerConvenio_ = LeerManejoSuministros();
        // When this is false the list stays hidden, so `kind_` keeps its "N" and execute can only
        // reach the hours reports and exports.
        show("?LOC:TP_INFORME", suppliesPerConvenio_);
        freeModuleQueues();
        if (suppliesPerConvenio_) loadStructureDescriptions();
        attachHandlers();
    }

    void closed() override { freeModuleQueues(); }

    void attachHandlers() {
        on("?GLO:IND_AGRUPA", [this] { applyGrouping(); });
        on("?GLO:TIP_PR", [this] { applyPresentation(); });
        on("?LOC:TP_INFORME", [this] { applyKind(); });
        on("?LOC:POR_PERIODO", [this] { show("?PERIODOS", byPeriod()); });
        on("?Button8", [] { GLO.F_D = O_CALENDAR(GLO.F_D); });
        on("?Button9", [] { GLO.F_H = O_CALENDAR(GLO.F_H); });
        on("?Button6", [this] { execute(); });
        lookup({"?GLO:INFORME", "?CallLookup", LGJ, "CODIGO", KE7::SLCLGJCOL, {}, [this] {
                    LGJ.lookup(GLO.INFORME);
                    adaptToDefinition();
                }});
    }

    // Concept grouping and the columnar presentation exclude each other. Ticking the grouping
    // forces "Normal" before applyPresentation runs, which then returns before the lines that
    // would clear the tick.
    void applyGrouping() {
        MostrarAgrupacion();
        enable("?GLO:TIP_PR", GLO.IND_AGRUPA == 0);
        if (GLO.IND_AGRUPA != 0) GLO.TIP_PR = "Normal";
        applyPresentation();
    }

    void applyPresentation() {
        const bool columnar = GLO.TIP_PR == "Columnaria";
        show({"?GLO:INFORME", "?CallLookup"}, columnar);
        show("?GLO:POR", !columnar);
        if (!columnar) return;
        GLO.IND_AGRUPA = 0;
        // The distribution list is hidden for a columnar report, so a "Concepto" chosen earlier
        // must not stay behind and change the order that ArmarOrden builds.
        GLO.POR = "Empleado";
    }

    // With "S" chosen, the dates give way to the periods: the list is visible only when
    // `suppliesPerConvenio_` is set, and byPeriod is then true whatever the tick says.
    void applyKind() {
        show({"?GLO:POR", "?FECHAS"}, kind_ == "N");
        show("?PERIODOS", byPeriod());
    }

    // Three cases follow from SALIDA. "Archivo" hides the report type, shows the path and ticks
    // the deletion; "Excel" locks the type at "Resumido" and labels the path as a workbook; any
    // other output frees the type, sets it to "Completo" and hides the path. For the first two,
    // each call replaces a path that the user typed.
    void adaptToDefinition() {
        const bool text = definitionWrites("Archivo"), workbook = definitionWrites("Excel");
        show("?GLO:TIPO_INFOR", !text);
        enable("?GLO:TIPO_INFOR", !workbook);
        show("?GLO:ARH_EXP", text || workbook);
        show("?GLO:DELETE", text);
        control("?GLO:ARH_EXP:Prompt").text = workbook ? "      Hoja de Excel :" : "Archivo a Exportar :";
        GLO.TIPO_INFOR = text || workbook ? "Resumido" : "Completo";
        if (text || workbook) GLO.ARH_EXP = clip(LGJ.ARCHIVO_EXP);
        if (text) GLO.DELETE = 1;
        if (text && !sameText(LGJ.ARCHIVO, "Mlc"))
            message("Eliga un informe columnario donde el archivo primario sea el MLC", "Atencion", MessageIcon::Stop);
    }

    bool byPeriod() const { return byPeriod_ != 0 || (kind_ == "S" && suppliesPerConvenio_); }

    // The dates count only when the periods are not typed. An Excel export passes without a path
    // here; WinExpExcel itself refuses a workbook that does not exist.
    bool complete() const {
        const bool missing = !conveniosAndGroupGiven() || (GLO.TIP_PR == "Columnaria" && GLO.INFORME.empty()) ||
                             (definitionWrites("Archivo") && GLO.ARH_EXP.empty());
        return !missing && (byPeriod() ? periodsGiven() : !GLO.F_D.empty() && !GLO.F_H.empty());
    }

    // Goes from checks to periods, classification, SQL text and start, and a refusal at any step
    // ends it. The period limits reach GLO before the classification is chosen, so they stay
    // changed if that step gives false.
    void execute() {
        // What ran before may have left another definition in the buffer.
        LGJ.lookup(GLO.INFORME);
        if (!complete()) return refuseIncomplete();
        const auto periods =
            byPeriod() ? typedPeriods : BuscarPeriodos(GLO.CONVENIO, lastConvenio, GLO.F_D, GLO.F_H, GLO.FCHEXAC != 0);
        if (!periods)
            return refuse("?GLO:CONVENIO", "No existe Liquidacion entre Fechas ", "Revise", MessageIcon::Exclamation);
        std::tie(GLO.ANO_INI, GLO.MES_INI, GLO.PRD_INI) =
            std::tie(periods->first.ANO, periods->first.MES, periods->first.PERIODO);
        std::tie(GLO.ANO_FIN, GLO.MES_FIN, GLO.PRD_FIN) =
            std::tie(periods->last.ANO, periods->last.MES, periods->last.PERIODO);
        if (!chooseClassification()) return;
        // What the last report's output told is no news of this one.
        setStatus({});

        // The supply summaries' statements do not join the employees.
        const ReportSelection selection{GLO.CONVENIO, lastConvenio, *periods, byPeriod(), specialSummary_ != 0,
            GLO.POR == "Empleado", GLO.PORAPELL != 0 && kind_ != "S"};
        const ClassificationTerms terms = classificationTerms();
        GLO.FILTRADO = ArmarFiltro(selection, terms);
        GLO.ORDEN = ArmarOrden(selection, terms);
        if (kind_ != "S") return startHoursReport();
        // Supplies have no columnar report.
        if (GLO.TIP_PR == "Normal") startSupplyReport();
    }

    // The ticks are tested in order and the first one wins: with both "KVDRX ?" and "Especial
    // Completo ?" ticked, RptCompSumMLC_KVDRX starts.
    void startSupplyReport() const {
        if (special_) return Zqrb::RptCompSumMLCe();
        if (clientVariant_) return Zqrb::RptCompSumMLC_KVDRX();
        return specialComplete_ ? Zqrb::RptCompSumMLCMan() : Zqrb::RptCompSumMLC();
    }

    // The definition's output outranks the options, so a text or workbook definition exports even
    // with "Especial ?" ticked. Next come that tick, the report type and the presentation; POR
    // decides only for a complete normal report.
    void startHoursReport() const {
        if (definitionWrites("Archivo")) return Wqrb::ExpDisHrsMLC();
        if (definitionWrites("Excel")) return Zqrb::WinExpExcel();
        if (special_) return specialSummary_ ? Wqrb::RptCompNmMLCEspRes() : Wqrb::RptCompNmMLCEsp();
        const bool normal = GLO.TIP_PR == "Normal";
        if (GLO.TIPO_INFOR != "Completo") return normal ? Wqrb::RptResuNmMLC() : Wqrb::RptResuClMLC();
        if (!normal) return Wqrb::RptCompClMLC();
        return GLO.POR == "Empleado" ? Wqrb::RptCompNmMLC() : Wqrb::RptCompNmCptMLC();
    }

    CString<2> kind_ = "N";
    Byte byPeriod_ = 0, special_ = 0, specialSummary_ = 0, specialComplete_ = 0, clientVariant_ = 0;
    bool suppliesPerConvenio_ = false;
};

const Export exported("Wqrb:WinDisHoras", Export::Window, Wqrb::WinDisHoras);

}  // namespace

// A new launcher on each call starts with its own ticks off and `kind_` at "N", while choices kept
// in GLO carry over unless opened() sets them.
void Wqrb::WinDisHoras() {
    ReportLauncher().run();
}

}  // namespace convenios
