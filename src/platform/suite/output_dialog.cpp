// The dialog in which the user says where a report goes and how it looks.
#include "data/globals.h"
#include "suite/report_services.h"
#include "suite/support.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using namespace ui;

// Both bounds are inclusive. accept() compares against them and also prints them in its refusal,
// so a change here reaches both. They count only while the font change is checked.
constexpr int smallestFont = 5, largestFont = 14;

// The keys must match the items of the "?DESTINO" list letter for letter. explainDestination()
// looks them up with at(), which throws for a key that is not here, so a new destination needs an
// entry in both places.
const std::map<std::string, std::string> explanations = {
    {"Pantalla", "Muestra el informe; desde la vista previa se imprime."},
    {"Disco", "Al pulsar Imprimir en la vista previa se guarda como PDF."},
    {"Archivo", "Guarda además las filas, separadas por comas, en un .syt."},
    {"MetaFile", "Guarda además cada página en un .wmf, y su lista en un .wsy."},
    {"Email", "Guarda las páginas y las envía por correo como un PDF."},
};

class OutputDialog : public WindowManager {
public:
    // proposeSettings() runs before layout(), so that the controls are built on settled values.
    // The two last calls repeat what the handlers do, because no event has fired yet when the
    // window opens: without them the explanation would be empty and the font controls would not
    // follow their check box.
    explicit OutputDialog(std::string_view document)
        : baseName_(std::filesystem::current_path() /
                    (isBlank(document) ? OCHGCAMPO(KHD.PROCESO, ":", "_") : fileNameOf(document))) {
        proposeSettings();
        open(layout());
        on("?DESTINO", [this] { explainDestination(); });
        on("?FUENTE", [this] { offerFont(); });
        on("?OK", [this] { accept(); });
        explainDestination();
        offerFont();
    }

private:
    // Destination, file and copies start afresh each time. Printer, typeface, size and style keep
    // what an earlier report left in KHD, as long as it is usable.
    void proposeSettings() {
        KHD.DESTINO = "Pantalla";
        KHD.TMPFILE = baseName_;
        KHD.NCOPIAS = 1;
        // A remembered printer may be gone by now; the first installed one then takes its place.
        // With no printers at all the value is empty, which is the value of the "(ninguna
        // instalada)" item.
        if (std::ranges::count(printers_, KHD.GENPRINT) == 0) KHD.GENPRINT = printers_.empty() ? "" : printers_.front();
        if (const std::string logo = LEERVSV("Rpt:Logo", "Logo de los informes", "Alfanumerica"); !logo.empty())
            KHD.LOGO = logo;
        if (KHD.TYPEFACE.empty()) KHD.TYPEFACE = "Arial";
        if (KHD.FONTSIZE == 0) KHD.FONTSIZE = 8;
        // 400 is the value of "Normal" in the style list. Zero has no item there, so it would
        // leave the list without a matching choice.
        if (KHD.FONTSTYLE == 0) KHD.FONTSTYLE = 400;
    }

    Control layout() {
        Control printers = Drop(KHD.GENPRINT, "").named("?IMPRESORA");
        for (const std::string& name : printers_) printers.items.push_back({name, name});
        if (printers_.empty()) printers.items.push_back({"(ninguna instalada)", ""});
        return Window("Destino del informe",
            Row("&Destino :", Drop(KHD.DESTINO, "Pantalla|Disco|Archivo|MetaFile|Email").named("?DESTINO")),
            Row("", Label("").named("?EXPLICACION")), Row("A&rchivo :", Entry(KHD.TMPFILE).named("?TMPFILE")),
            Row("&Impresora :", printers, "Copias :", Spin(KHD.NCOPIAS, "@n2").named("?NCOPIAS")),
            Group("Aspecto", Check(KHD.LANDSCAPE, "Papel &horizontal").named("?LANDSCAPE"),
                Check(KHD.SLCFONT, "Cambiar la &fuente").named("?FUENTE"),
                Row("Letra :", Drop(KHD.TYPEFACE, "Arial|Times New Roman|Courier New").named("?TYPEFACE"),
                    "Tamaño :", Spin(KHD.FONTSIZE, "@n2").named("?FONTSIZE")),
                Row("Estilo :",
                    Drop(KHD.FONTSTYLE, "Normal|#400|Negrita|#700|Cursiva|#4496|Negrita cursiva|#4796")
                        .named("?FONTSTYLE"),
                    "Color :", Drop(KHD.FONTCOLOR, "Negro|#0|Azul|#8388608|Gris|#5263440").named("?FONTCOLOR"))),
            Buttons(DefaultButton("?OK"), CancelButton()));
    }

    // The extension follows the destination only while the name is still the proposed one. With a
    // base name ending in "Informe", "Disco" makes it "Informe.pdf" and "Pantalla" turns it back
    // to "Informe"; a name such as "mayo" that the user typed is left alone.
    void explainDestination() {
        control("?EXPLICACION").text = explanations.at(KHD.DESTINO);
        const bool proposed = KHD.TMPFILE == baseName_ || KHD.TMPFILE == baseName_ + ".pdf";
        if (proposed) KHD.TMPFILE = baseName_ + (KHD.DESTINO == "Disco" ? ".pdf" : "");
    }

    void offerFont() {
        for (const char* name : {"?TYPEFACE", "?FONTSIZE", "?FONTSTYLE", "?FONTCOLOR"}) enable(name, KHD.SLCFONT != 0);
    }

    // The first check that fails is the one told. It moves the focus to its field and returns
    // before close(), so the dialog stays open with everything the user entered.
    void accept() {
        const auto refuse = [this](const char* name, const std::string& text) {
            message(text, "Revise", MessageIcon::Exclamation);
            select(name);
        };
        if (KHD.DESTINO != "Pantalla" && isBlank(KHD.TMPFILE))
            return refuse("?TMPFILE", "Indique el nombre del archivo.");
        if (KHD.NCOPIAS < 1) return refuse("?NCOPIAS", "Indique al menos una copia.");
        // The size is checked only when its control is enabled; otherwise the user would be sent
        // to a field that cannot be edited. 5 and 14 pass, 4 and 15 are refused.
        if (KHD.SLCFONT != 0 && (KHD.FONTSIZE < smallestFont || KHD.FONTSIZE > largestFont))
            return refuse("?FONTSIZE", "El tamaño de la letra va de " + std::to_string(smallestFont) + " a " +
                                           std::to_string(largestFont) + ".");
        close(Response::Completed);
    }

    // Held without an extension, since explainDestination() compares the current name with it,
    // bare and with ".pdf".
    const std::string baseName_;
    const std::vector<std::string> printers_ = print::device().printers();
};

}  // namespace

// The dialog writes into KHD from its construction on, and nothing is put back on a cancel.
// Callers must therefore test KHD.PROCESO and not the other settings.
void O_GETDEV(std::string_view document) {
    if (OutputDialog(document).takeEvents() != Response::Completed) KHD.PROCESO = "";
}

std::string fileNameOf(std::string_view document) {
    std::string name = trim(document);
    // The cast matters where char is signed: the bytes of an accented letter in UTF-8 would be
    // negative, compare below the blank and become underscores. "Nómina 1/2" gives "Nómina 1_2".
    for (char& c : name)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < ' ')
            c = '_';
    return name.empty() ? "Informe" : name;
}

}  // namespace convenios
