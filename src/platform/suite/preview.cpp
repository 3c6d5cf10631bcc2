// The preview of a report's pages, and their stamps.
#include "print/metafile.h"
#include "suite/report_services.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/window_manager.h"

namespace convenios {
namespace {

using namespace ui;

const std::string zoomSetting = "VistaPrevia.Zoom";

class PreviewWindow : public WindowManager {
public:
    // The handlers and the first turnTo() come after open(), because they address controls that
    // layout() creates. turnTo(1) also sets the initial state of the two page buttons.
    explicit PreviewWindow(const Preview& preview)
        : preview_(preview), count_(static_cast<Long>(preview.pages.size())) {
        // The stored zoom is text that may hold anything, so it is held to the range of the list:
        // "350" becomes 200. 0 is the value for fitting the width, and the default.
        zoom_ = static_cast<Long>(std::clamp(toNumber(preview.settings.fetch(zoomSetting, "0")), 0.0, 200.0));
        open(layout());
        on("?Anterior", [this] { turnTo(page_ - 1); });
        on("?Siguiente", [this] { turnTo(page_ + 1); });
        // The spin control works on page_ itself, so the typed number is already there. Passing it
        // through turnTo() brings it into range and updates the buttons: 99 in a report of 12
        // pages becomes 12.
        on("?PAGINA", [this] { turnTo(page_); });
        onKey("PgUp", [this] { turnTo(page_ - 1); });
        onKey("PgDown", [this] { turnTo(page_ + 1); });
        onKey("Ctrl+Home", [this] { turnTo(1); });
        onKey("Ctrl+End", [this] { turnTo(count_); });
        on("?ZOOM", [this] {
            control("?HOJA").scale = zoom_;
            preview_.settings.update(zoomSetting, std::to_string(zoom_));
        });
        on("?Imprimir", [this] { printAndClose(); });
        on("?Exportacion", preview.exportRows);
        show("?Exportacion", static_cast<bool>(preview.exportRows));
        turnTo(1);
        select("?HOJA");
    }

private:
    Control layout() {
        Control sheet = Control(Control::Kind::Page).named("?HOJA");
        sheet.variable = page_;
        sheet.scale = zoom_;
        for (const auto& file : preview_.pages) sheet.items.push_back({{}, file});
        return Window("Vista previa",
            Row(Button("?Anterior", "&Anterior").withTip("Re Pág"),
                Button("?Siguiente", "Si&guiente").withTip("Av Pág"), "Página :", Spin(page_, "@n_6").named("?PAGINA"),
                Label("de " + std::to_string(count_)), "Tamaño :",
                Drop(zoom_, "Al ancho|#0|50 %|#50|75 %|#75|100 %|#100|150 %|#150|200 %|#200").named("?ZOOM")),
            sheet,
            Buttons(Button("?Imprimir", "&Imprimir", Icon::Print), Button("?Exportacion", "&Exportacion", Icon::Export),
                CloseButton()));
    }

    // The upper limit is applied last on purpose. With no pages, the lower limit gives 1 and the
    // upper one 0, so page_ is 0 and both buttons are disabled. std::clamp would not do here, as
    // its behaviour is undefined when the lower bound exceeds the upper.
    void turnTo(Long page) {
        page_ = std::min(std::max(page, 1), count_);
        enable("?Anterior", page_ > 1);
        enable("?Siguiente", page_ < count_);
    }

    // When printing throws, close() is not reached, which is what keeps the preview open. The
    // inner block ends the wait cursor before the window closes. Without pages the window just
    // closes.
    void printAndClose() {
        if (count_ > 0) {
            const WaitCursor wait;
            preview_.print();
        }
        close(Response::Completed);
    }

    void takeError(const std::exception& error) override { message(error.what(), "Error", MessageIcon::Stop); }

    // Only a reference is held, so the caller's Preview, and the page list and settings it refers
    // to, must outlive the window. showPreview() ensures this by running the window within its own
    // call.
    const Preview& preview_;
    const Long count_;
    Long page_ = 1, zoom_ = 0;
};

}  // namespace

void showPreview(const Preview& preview) {
    PreviewWindow(preview).takeEvents();
}

// The count comes before the number here, while stampPage() takes them the other way round.
void CONTEOPAGINAS(const std::filesystem::path& page, int count, int number) {
    print::stampPage(page, number, count);
}

}  // namespace convenios
