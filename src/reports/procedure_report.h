// The pattern of every report procedure: destination, rights, progress, pages, output files, preview and export.
#pragma once

#include "print/metafile.h"
#include "print/report.h"
#include "runtime/files.h"
#include "shell/procedure_window.h"
#include "suite/export_window.h"
#include "suite/report_services.h"

namespace convenios {

using namespace print;

/// A value in the ".syt" file: a text clipped, a number plain, or either formatted by a picture.
struct FileField {
    template <FieldValue T>
    FileField(const T& value) : text(Variable(const_cast<T&>(value)).text()) {}
    template <FieldValue T>
    FileField(T value, const Picture& picture) : text(picture.format(value)) {}

    std::string text;
};

/// A column of the preview's export, with the variable that holds its value when a row is added.
struct ExportColumn {
    std::string heading;
    const char* picture;
    Variable value;
};

/// A report derives from this, declares its layout and prints its rows in `body`; `run` does the rest. When the user
/// cancels it or the database fails, it ends without output and leaves earlier files as they were.
class ProcedureReport {
public:
    virtual ~ProcedureReport() = default;

    /// Leaves the outcome in GlobalResponse.
    void run();

protected:
    struct Definition {
        std::string name;
        /// The tables that it holds open, separated by blanks.
        std::string tables;
        /// See Geometry::parse. It is also the first line of the page list.
        std::string geometry;
        std::string progressTitle = "Generación de Reportes";
    };

    /// The three centred lines of a page header, with the page number, date, time and user around them.
    struct Heading {
        std::string title, subtitle, reference;
        std::string suite = "Sistema - Norvetix";
        /// "Pagina 1 de 3" in place of "Pagina 1".
        bool stamped = false;
    };

    explicit ProcedureReport(Definition definition);

    /// The report's own start, after the dialog and the rights check. False ends it without output.
    virtual bool prepare() { return true; }
    virtual ReportLayout layout() = 0;
    /// Selects and prints every row, reading each master row only once. It runs if the system variable "Rpt:Logo"
    /// exists.
    virtual void body() = 0;
    /// Runs whether or not the body did, and may still print.
    virtual void beforePreview() {}

    /// A page header of this heading and then these lines. Its title names the document too.
    Band pageHeader(const Heading& heading, std::vector<Line> more = {}) const;
    /// What a mail, a print job and a file call the report, before the periods that it covers; otherwise the title of
    /// its page header, which the output dialog does not know yet.
    void setTitle(std::string title) { title_ = std::move(title); }
    /// What a mail, a print job and a file call the report, in place of its title and periods.
    void nameDocument(std::string name) { documentName_ = std::move(name); }
    /// The width of the bands.
    int width() const { return geometry_.area.width; }
    Report& report() { return *report_; }

    /// Cheap enough for every row. It is here, and in `ui::display`, that a cancelled report stops.
    void showProgress(std::string_view text);
    void showProgress(std::string_view text, Long percent);

    /// Whether the destination is "Archivo". Check it before building a line.
    bool writesFile() const { return rows_.has_value(); }
    /// Adds a line to the ".syt" file, each field followed by a comma.
    void writeLine(const std::vector<FileField>& fields);

    /// The rows that the report is made of. A rejected statement is stopped on as `queryOrStop` does, and then ends
    /// the report, which shows and writes nothing: an empty report would pass for a good one.
    Rows reportRows(FileManager& table, const std::string& statement);

    /// Gives the preview its "Exportacion". It may be called again to change the headings.
    void offerExport(std::string title, std::vector<ExportColumn> columns);
    /// Adds the present values of the export's columns as a row.
    void AgregarFilaExportacion();

    /// "Periodo :  2026 03 01    2026 03 01", or blank when the system variable "Zqbr:SinPrd" is "S".
    String<40> periodLine;

private:
    struct Cancelled {};

    bool produce();
    void openProgress(WindowManager& progress);
    void OpenReport();
    void AskPreview();
    void ExportPreviewPages();
    void printPages() const;
    void exportRows() const;
    std::string documentName() const;

    Definition definition_;
    Geometry geometry_;
    std::optional<TemporaryFolder> spool_;
    std::optional<PageSpool> pageSpool_;
    PageFiles pages_;
    /// Whether each page carries the stamp of its number and count.
    std::vector<bool> stamped_;
    std::optional<Report> report_;
    std::optional<Replacement> rowsFile_;
    std::optional<TextFile> rows_;
    std::string line_;
    std::string progressText_, progressPercentText_;
    Long progressPercent_ = 0;
    WindowManager* progress_ = nullptr;
    std::string exportTitle_;
    mutable std::string title_;
    std::string documentName_;
    std::vector<ExportColumn> exportColumns_;
    ExportRows QDAT;
};

}  // namespace convenios
