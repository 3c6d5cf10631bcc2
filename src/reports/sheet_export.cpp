// Zqrb:WinExpExcel: the window that fills an existing workbook with the hours distribution.
#include "reports/sheet_writer.h"
#include "shell/procedure_window.h"
#include "shell/run_log.h"

namespace convenios {
namespace {

bool switchedOn(std::string_view variable, std::string_view description) {
    return toNumber(LEERVSV(variable, description, "Numerica", "0")) != 0;
}

/// A path from the current folder is spelt out, so that the user sees where that is.
std::string workbookPath() {
    // Only the dot is dropped and the separator kept: "./libro.xlsx" in C:\datos becomes
    // "C:\datos/libro.xlsx". Any other path stays as typed.
    const std::string path = clip(GLO.ARH_EXP);
    return path.starts_with("./") || path.starts_with(".\\") ? std::filesystem::current_path().string() + path.substr(1)
                                                             : path;
}

// Loads the definition on opening and fills the workbook when ?OKBUTTON is pressed. The trace
// switches, the definition and the Excel object are members, so they last from the opening to the
// end of the export.
class SheetExport : public ProcedureWindow {
public:
    SheetExport()
        : ProcedureWindow({"Zqrb:WinExpExcel",
              "ACU ARE BCO CIU CRG CTB CTR DPT FNC MLQ NVN OGR REL RRU SEC VRH VSV VSY WDUM WQBS EMP PLT PLX HSL TNM "
              "EMV FEM OFI CES DEE RFM VAC DEP CNM RSI CCO SUC ESE SOL PSL SSL SPV LGJ EMPH EMPM SER MLC",
              {"?Cancel", "?OkButton"}}) {}

private:
    Control layout() override {
        return Window("Generar Listas a Excel", Label("Al aceptar se llena y se guarda el libro"), Display(GLO.ARH_EXP),
            Group("Proceso", Label("String 1").named("?STRING1"), Label("String 2").named("?STRING2"),
                Progress(GLO.TREG, 100), Label("Visualice con ==> Zbix:DebugExpExcel").named("?STRING3")),
            Buttons(DefaultButton("?OKBUTTON"), CancelButton()));
    }

    void opened() override {
        on("?OKBUTTON", [this] { close(GenerarExcel()); });
        trace_.rows = switchedOn("Zqrb:DebugExpExcel", "Ver exportacion Excel Distribucion ");
        // Tracing rows turns on the tracing of cells too. Both switches are read before
        // CargarColumnas, which already writes trace lines.
        trace_.cells = switchedOn("Zqrb:DebugExpExcelc", "Ver exportacion A CELDA Excel Distribucion ") || trace_.rows;
        definition_.CargarColumnas(trace_.cells);
        // Without a single concept in the groups there is nothing to total, so the window closes
        // as cancelled instead of waiting for ?OKBUTTON.
        if (!definition_.QLCAD.empty()) return;
        message("No hay Colunas de Agrupaciones", "Revise", MessageIcon::Stop);
        close(Response::Cancelled);
    }

    // The value from startRunLog is kept for MostrarBitacora, which runs after the session whether
    // it completed or not. A missing workbook returns earlier, before Excel is started.
    Response GenerarExcel() {
        const std::uintmax_t logSize = startRunLog("Exportacion a Excel de la Distribucion de Horas");
        const std::string path = workbookPath();
        control("?STRING1").text = "Interfase OLE con Excel";
        control("?STRING2").text = path;
        coverCurrent();
        if (!fileExists(path)) {
            message("Documento " + path, "No existe", MessageIcon::Exclamation);
            return Response::Cancelled;
        }
        const Response response = SesionExcel(path);
        MostrarBitacora(logSize);
        return response;
    }

    /// A failure skips SALIR, and so leaves the workbook as it was.
    Response SesionExcel(const std::string& path) {
        try {
            // Leaving the try block destroys this object before the handler reports the error.
            const WaitCursor working;
            excel_.INICIAR();
            excel_.MOSTRAR(1);
            excel_.ABRIRARCHIVO(path);
            // False means that the statement failed; the return here skips SALIR just as an
            // exception does.
            if (!SheetWriter(definition_, excel_, trace_).ExportarExcel()) return Response::Cancelled;
            excel_.SALIR();
            return Response::Completed;
        } catch (const std::exception& error) {
            takeError(error);
            return Response::Cancelled;
        }
    }

    SheetTrace trace_;
    SheetDefinition definition_;
    EXCEL excel_;
};

const Export exported("Zqrb:WinExpExcel", Export::Window, Zqrb::WinExpExcel);

}  // namespace

void Zqrb::WinExpExcel() {
    SheetExport().run();
}

}  // namespace convenios
