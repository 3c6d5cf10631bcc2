/*
 * Asks for a format and a file name and writes the report's rows with the writer that belongs to
 * that format. The entry point turns the preview's columns into an export table, which the window
 * only refers to while its events run. A table of formats supplies the list, the extension and the
 * writing function, so choosing a format decides all three. A refused name or a failed write
 * leaves the window open at the file name.
 */
#include "suite/export_window.h"

#include "office/export_table.h"
#include "runtime/files.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using namespace ui;

constexpr const char* caption = "Exportar";

struct Format {
    std::string_view name, extension;
    void (*write)(const office::ExportTable&, const std::filesystem::path&);
};

// The first entry is the one preselected, since `format_` starts at the beginning of this array.
constexpr Format formats[] = {{"HTML", ".html", office::writeHtml}, {"EXCEL", ".xlsx", office::writeXlsx},
    {"WORD", ".docx", office::writeDocx}, {"ASCII", ".txt", office::writeText}, {"XML", ".xml", office::writeXml}};

class ExportWindow : public WindowManager {
public:
    ExportWindow(const office::ExportTable& table, std::string_view fileName)
        : table_(table), ARCHIVO(toPath(fileName).string() + std::string(format_->extension)) {
        std::vector<std::string> names;
        for (const Format& format : formats) names.emplace_back(format.name);
        open(Window(caption, Row("&Formato :", Drop(FORMATO, join(names, "|")).named("?FORMATO")),
            Row("A&rchivo :", Entry(ARCHIVO).named("?ARCHIVO")), Buttons(DefaultButton("?OK"), CancelButton())));
        on("?FORMATO", [this] { changeFormat(); });
        on("?OK", [this] { accept(); });
    }

private:
    /// An extension of the user's own is left alone.
    void changeFormat() {
        // The old extension has to be taken before `format_` moves: from HTML to EXCEL,
        // "ventas.html" becomes "ventas.xlsx", while "ventas.dat" stays.
        const std::string_view earlier = format_->extension;
        format_ = std::ranges::find(formats, FORMATO, &Format::name);
        if (ARCHIVO.ends_with(earlier))
            ARCHIVO.replace(ARCHIVO.size() - earlier.size(), earlier.size(), format_->extension);
    }

    void accept() {
        if (isBlank(ARCHIVO)) return refuse("Indique el nombre del archivo.");
        if (fileExists(ARCHIVO) &&
            !confirm("El archivo " + toPath(ARCHIVO).string() + " ya existe. ¿Desea reemplazarlo?", caption))
            return select("?ARCHIVO");
        try {
            const WaitCursor wait;
            format_->write(table_, toPath(ARCHIVO));
            // As printing and mail do, the window under this one tells what was done.
            tell("Se guardó «" + table_.title + "» en " + toPath(ARCHIVO).string() + ".");
            // Reached only when the writer has not thrown; a FileError skips the notice and the
            // closing, so another name can be tried.
            close(Response::Completed);
        } catch (const FileError& error) {
            refuse(error.what());
        }
    }

    void refuse(std::string_view reason) {
        message(reason, caption, MessageIcon::Exclamation);
        select("?ARCHIVO");
    }

    const office::ExportTable& table_;
    // Must stay declared before FORMATO and ARCHIVO, whose initial values are read through it.
    const Format* format_ = formats;
    std::string FORMATO{format_->name}, ARCHIVO;
};

}  // namespace

void KHD40::WINEXPEXCEL(const Queue<QhlRow>& columns, const ExportRows& rows, const std::vector<std::string>& settings,
    std::string_view title, std::string_view fileName) {
    office::ExportTable table{clip(title), {}, rows};
    // Only a setting of exactly one character replaces the table's own separator; an empty or
    // longer one is passed over.
    if (settings.size() > 1 && settings[1].size() == 1) table.separator = settings[1].front();
    // `ID` counts from 1 and the export's cell index from 0, so ID 3 reads cell 2. A picture that
    // cannot be parsed becomes a default one.
    for (const QhlRow& column : columns)
        table.columns.push_back(
            {column.NOMBRE, Picture::parse(column.PICT).value_or(Picture()), static_cast<std::size_t>(column.ID - 1)});
    ExportWindow(table, fileName).takeEvents();
}

}  // namespace convenios
