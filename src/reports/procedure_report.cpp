#include "reports/procedure_report.h"

#include "data/table_managers.h"
#include "print/metafile.h"
#include "shell/module.h"
#include "shell/statements.h"

namespace convenios {
namespace {

constexpr int logoDotsPerInch = 160, italicStyle = 4096, boldWeight = 700;

Appearance chosenAppearance() {
    Appearance appearance;
    if (fileExists(KHD.LOGO))
        appearance.logo = device().loadImage(
            toPath(KHD.LOGO), logoRoom.width * logoDotsPerInch / 1000, logoRoom.height * logoDotsPerInch / 1000);
    if (KHD.SLCFONT != 0) {
        const Font font{
            fromPoints(KHD.FONTSIZE), KHD.FONTSTYLE % italicStyle >= boldWeight, (KHD.FONTSTYLE & italicStyle) != 0};
        appearance.lettering = {KHD.TYPEFACE, font, KHD.FONTCOLOR};
    }
    return appearance;
}

std::string reportedPeriods() {
    if (sameText(left(LEERVSV("Zqbr:SinPrd", "Informes de facturación sin periodos", "Alfanumerica", "N"), 1), "S"))
        return {};
    return "Periodo :  " + join({GLO.ANO_INI, GLO.MES_INI, GLO.PRD_INI}, " ") + "    " +
           join({GLO.ANO_FIN, GLO.MES_FIN, GLO.PRD_FIN}, " ");
}

bool hasLogoVariable() {
    return Rows("SELECT 1 FROM VSV WHERE UPPER(IDVARIABLE) = " + upper(FNSQLFMT("Rpt:Logo"))).orThrow().next();
}

}  // namespace

ProcedureReport::ProcedureReport(Definition definition)
    : definition_(std::move(definition)), geometry_(Geometry::parse(definition_.geometry)) {}

void ProcedureReport::run() {
    const RunningProcedure running(definition_.name);
    Response response = Response::Cancelled;
    try {
        KHD.PROCESO = definition_.name;
        GLO.FECHA = today();
        GLO.HORA = timeOfDay();
        periodLine = reportedPeriods();
        // A report that names itself only once it lays its pages out is proposed under its procedure's name.
        O_GETDEV(title_.empty() && documentName_.empty() ? "" : documentName());
        GlobalRequest = Request::None;
        if (!KHD.PROCESO.empty() && Rights::check(definition_.name) && produce()) {
            AskPreview();
            response = Response::Completed;
        }
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        ModuleErrors->report(error.what());
    }
    GlobalResponse = response;
}

bool ProcedureReport::produce() {
    const OpenTables tables(definition_.tables);
    const OneMoment moment;
    const ReadCache masterRows;
    WindowManager progress;
    openProgress(progress);
    periodLine = reportedPeriods();
    if (!prepare()) return false;
    if (sameText(KHD.DESTINO, "Archivo")) {
        GLO.ARCHIVO_ASC = clip(KHD.TMPFILE) + ".syt";
        rows_.emplace(rowsFile_.emplace(toPath(GLO.ARCHIVO_ASC)).path());
    }
    OpenReport();
    progress.display();
    if (hasLogoVariable()) body();
    beforePreview();
    report_->finish();
    // A report of several documents, such as invoices, counts the pages of each.
    const std::vector<Paginator::Numbering> numbering = report_->numbering();
    pageSpool_->flush();
    for (std::size_t page = 0; page < pages_.size(); ++page)
        if (stamped_[page]) CONTEOPAGINAS(pages_[page], numbering[page].count, numbering[page].number);
    if (rows_) {
        rows_->close();
        rowsFile_->commit();
    }
    return true;
}

void ProcedureReport::openProgress(WindowManager& progress) {
    progress.open(Window(definition_.progressTitle, Display(progressText_, "@s60").named("?Progress:UserString"),
        Row(Progress(progressPercent_, 0).named("?Progress:Thermometer"),
            Display(progressPercentText_, "@s5").named("?Progress:PctText")),
        Buttons(CancelButton("?Progress:Cancel", "Cancel"))));
    progress.showProgress();
    dressWindow(progress, {definition_.name, definition_.tables, {"?Progress:Cancel"}}, Request::None);
    progress.onCancel([&button = progress.control("?Progress:Cancel")] {
        if (button.visible() && button.enabled()) throw Cancelled{};
    });
    progress_ = &progress;
}

void ProcedureReport::OpenReport() {
    if (KHD.LANDSCAPE != 0) geometry_.turnToLandscape();
    spool_.emplace();
    pageSpool_.emplace(spool_->path() / "paginas.wmf");
    report_.emplace(layout(), geometry_, chosenAppearance(), [this](const Page& page) {
        pages_.push_back(pageSpool_->add(toMetafile(page)));
        // Only a page that carries the stamp is opened again to number it.
        stamped_.push_back(std::ranges::any_of(
            page.texts, [](const Page::Text& text) { return text.text.find(pageStamp) != std::string::npos; }));
    });
}

Band ProcedureReport::pageHeader(const Heading& heading, std::vector<Line> more) const {
    if (title_.empty()) title_ = trim(heading.title);
    const int side = logoRoom.width + 100, middle = width() - 2 * side, right = width() - side + 150;
    Band header{{Text(side, GLO.EMPRESA).centred(middle).bold().sized(11),
                    heading.stamped ? Caption(right, std::string(pageStamp)) : PageNumber(right)},
        {Caption(side, heading.title).centred(middle).bold().sized(10), Text(right, "Fecha :"),
            Text(right + 470, GLO.FECHA, "@d6.")},
        {Caption(side, heading.subtitle).centred(middle), Text(right, "Hora :"), Text(right + 470, GLO.HORA, "@t4.")},
        {Caption(0, heading.suite), Caption(side, heading.reference).centred(middle), Text(right, GLO.USUARIO)}};
    header.lines.insert(header.lines.end(), more.begin(), more.end());
    return header;
}

void ProcedureReport::showProgress(std::string_view text) {
    progressText_ = text;
    progress_->display();
}

void ProcedureReport::showProgress(std::string_view text, Long percent) {
    if (std::exchange(progressPercent_, percent) != percent) {
        progressPercentText_ = std::to_string(percent) + " %";
        progress_->control("?Progress:Thermometer").scale = 100;
    }
    showProgress(text);
}

void ProcedureReport::writeLine(const std::vector<FileField>& fields) {
    if (!rows_) return;
    line_.clear();
    for (const FileField& field : fields) {
        // The file's readers split it by lines, and so a line break in a field is a blank, as it always was. A
        // surname such as "Pérez, hijo" would shift every later field: such a field goes in quotes, the usual way.
        const std::string_view clipped = clipView(field.text);
        // Most fields hold none of these, and go as they are; one pass over each tells.
        if (std::ranges::none_of(clipped, [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
            line_.append(clipped).push_back(',');
            continue;
        }
        const std::string text = replaceAll(replaceAll(replaceAll(clipped, "\r\n", " "), "\n", " "), "\r", " ");
        if (text.find_first_of(",\"") == std::string::npos)
            line_.append(text);
        else
            line_.append(1, '"').append(replaceAll(text, "\"", "\"\"")).append(1, '"');
        line_.push_back(',');
    }
    rows_->add(line_);
}

Rows ProcedureReport::reportRows(FileManager& table, const std::string& statement) {
    Rows rows = queryOrStop(table, statement);
    if (rows.failed()) throw Cancelled{};
    return rows;
}

void ProcedureReport::offerExport(std::string title, std::vector<ExportColumn> columns) {
    exportTitle_ = std::move(title);
    exportColumns_ = std::move(columns);
}

void ProcedureReport::AgregarFilaExportacion() {
    for (const ExportColumn& column : exportColumns_) {
        if (column.value.type().isText())
            QDAT.add(column.value.string());
        else
            QDAT.add(column.value.text());
    }
    QDAT.endRow();
}

}  // namespace convenios
