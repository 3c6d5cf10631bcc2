// Wqrb:ExpDisHrsMLC: a fixed-position line for each group of movement, written to a file and listed.
#include "reports/concept_rules.h"
#include "reports/fixed_line.h"
#include "reports/movement_groups.h"
#include "reports/procedure_report.h"
#include "reports/record_image.h"
#include "shell/statements.h"

namespace convenios {
namespace {

// Bounds the listing only; the file receives each line in full.
constexpr std::size_t listedLength = 255;

// The report's rows come from writing the file: GenerarArchivo walks the movement, and each group
// that ends becomes one line in the file and one in the listing. lines_, columns_ and the
// inherited totals share one index, so their order must not be changed separately.
class TextExport : public ProcedureReport, private MovementGroups {
public:
    TextExport()
        : ProcedureReport(
              {"Wqrb:ExpDisHrsMLC", "ARE CAD CRG DPT REL VRH VSV CCO CPV CPT EMP MLC NOM LGJ HSL TNM PRO RSI OFI CNV",
                  "#REPORT,AT(365,2156,12104,8208),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,146)"}) {
        setTitle("Distribucion de Horas Exportacion Columnario");
    }

private:
    /// Its value is the field if that was found, else the total if it has a group, else the constant.
    struct Column {
        FixedColumn place;
        std::optional<LocatedField> field;
        bool totalled;
        std::string constant;
    };

    static bool hasGroup(const CrgRecord& line) { return !isBlank(line.AGRCPT); }

    bool prepare() override {
        // Read here because the layout already measures these lines to choose the type size.
        lines_ = readColumnLinesByKey();
        return true;
    }

    /// In a typeface of fixed pitch, so that the listing's columns line up as the file's do.
    ReportLayout layout() override {
        const int right = width() - 2400;
        return {.typeface = "Courier New",
            .pageHeader = pageHeader({"Distribucion de Horas ", "Exportacion Columnario", "Ref - Wqrb:ExpDisHrsMLC"},
                {{}, {Text(0, "Convenio :").bold(), Text(950, GLO.CONVENIO), Text(right, periodLine)},
                    {Text(0, "Agrupacion :").bold(), Text(950, GLO.AGRUP_CPT_D), Text(right, "Fechas :"),
                        Text(right + 733, GLO.F_D), Text(right + 1667, GLO.F_H)}}),
            .columnTitles = Band{Line{}}.ruledBelow(),
            .detail = Band{{Text(0, listedLine_).sized(fittingPoints())}}};
    }

    /// The size at which the longest line fits the page. A character is 0.6 of it wide.
    double fittingPoints() const {
        // Starts at 1, so that a definition without lines does not lead to a division by zero.
        double characters = 1;
        // A column at position 41 with length 10 ends at character 50.
        for (const CrgRecord& line : lines_) characters = std::max(characters, line.POSICION - 1.0 + line.LONGITUD);
        // The width is in thousandths of an inch, and 0.072 turns it into points. For a width of
        // 12104, 200 characters give about 7.3 points, while 100 would give 14.5 and are held to
        // 8.
        return std::min(8.0, width() * 0.072 / 0.6 / std::min<double>(characters, listedLength));
    }

    void body() override { writeLine({std::string()}); }

    void beforePreview() override { GenerarArchivo(); }

    void GenerarArchivo() {
        GLO.ARCHIVO_ASC = clip(GLO.ARH_EXP);
        // Checked before any file is opened, so an export without a group column leaves the
        // earlier file as it was.
        if (std::ranges::none_of(lines_, hasGroup))
            return message("Columnas del Informe no definidas", "Atencion", MessageIcon::Stop);
        ColumnTable V_COL(lines_.size());
        V_COL.CargarColumnas(lines_);

        // The lines go to the path that next supplies and become the export only at the commit.
        // keepEarlierLines reads the old file while the new one is already open, so the two paths
        // must differ.
        Replacement next(toPath(GLO.ARCHIVO_ASC));
        file_.emplace(next.path());
        if (GLO.DELETE == 0 && fileExists(GLO.ARCHIVO_ASC)) keepEarlierLines();
        Rows rows = reportRows(MLC, movementStatement());
        // Must precede the walk, since groupEnded builds its lines from columns_.
        locateColumns();
        RecorrerExportacion(rows, ExpresionAgrupacion(), V_COL);
        // Closed before the commit, so that the file is complete when it takes its place.
        file_->close();
        next.commit();
    }

    void keepEarlierLines() {
        const std::string earlier = readFile(toPath(GLO.ARCHIVO_ASC));
        file_->write(earlier);
        // Earlier text without a final line break would otherwise run into the first new line.
        if (!earlier.empty() && !earlier.ends_with('\n')) file_->write("\n");
    }

    void locateColumns() {
        std::map<std::string, std::vector<VrhRecord>> layouts;
        for (const CrgRecord& line : lines_) {
            // Every definition line gets an entry, even one without field, group or constant, so
            // that the index still matches the totals. The constant %B% stands for blank.
            Column& column = columns_.emplace_back(Column{FixedColumn(line), std::nullopt, hasGroup(line),
                sameText(line.CONSTANTE, "%B%") ? "" : clip(line.CONSTANTE)});
            if (isBlank(line.CAMPO)) continue;
            const std::string table = upper(trim(line.ARCHIVO));
            // Each table's layout is read once, however many columns draw on it.
            if (!layouts.contains(table)) layouts[table] = readRecordLayout(table);
            // When the field is not found the column stays without one, and ArmarLinea falls back
            // on the total or the constant.
            column.field = UbicarCampo(layouts[table], line.CAMPO);
        }
    }

    // Field values are all cut from one image of the movement, made once per line. The last
    // argument of ColocarColumna tells whether the text is a number, which for a column without a
    // field means that it has a total.
    std::string ArmarLinea() const {
        const std::string image = movementImage();
        std::string line;
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            const auto& [place, field, totalled, constant] = columns_[index];
            if (field)
                place.ColocarColumna(line, field->valueIn(image), field->isNumber());
            else
                place.ColocarColumna(line, totalled ? plainNumber(totals[index]) : constant, totalled);
        }
        return line;
    }

    void groupEnded(bool) override {
        const std::string line = ArmarLinea();
        file_->add(line);
        showProgress(groupKey);
        // Only the listing needs the converted text; the file keeps the Windows-1252 bytes.
        listedLine_ = fromWindows1252(line);
        report().printDetail();
    }

    std::vector<CrgRecord> lines_;
    std::vector<Column> columns_;
    std::optional<TextFile> file_;
    String<listedLength> listedLine_;
};

const Export exported("Wqrb:ExpDisHrsMLC", Export::Report, Wqrb::ExpDisHrsMLC);

}  // namespace

void Wqrb::ExpDisHrsMLC() {
    TextExport().run();
}

}  // namespace convenios
