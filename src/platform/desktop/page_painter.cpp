/*
 * Draws stored report pages through QPainter and reads a logo into the bottom-up rows that the
 * drawing expects. PDF output and printing each prepare a paged device and share one loop over the
 * pages, which fits the page's thousandths of an inch to the device's units. The first page sets
 * paper size, orientation and scale for the whole document. Failures surface as exceptions
 * carrying the caller's message.
 */
#include "desktop/page_painter.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "desktop/qt_text.h"
#include "print/metafile.h"
#include "runtime/files.h"

namespace convenios::desktop {
namespace {

using print::Alignment;
using print::Page;

// The pixel size is in the painter's units, so the lettering scales with the page. Liberation Sans
// has Arial's character widths, and with kerning, shaping and hinting off the widths stay close to
// plain sums of the characters' own.
QFont fontOf(const Page& page, const print::Font& lettering) {
    QFont font(page.typeface == "Arial" ? "Liberation Sans" : qt(page.typeface));
    font.setPixelSize(lettering.height);
    font.setBold(lettering.bold);
    font.setItalic(lettering.italic);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The page was measured for one typeface. In a wider one, numbers are narrowed to fit; only words are ever cut.
void paintText(QPainter& painter, const Page::Text& text) {
    constexpr qreal narrowestWords = 0.85;
    const QFontMetricsF metrics(painter.font(), painter.device());
    // A page stamp is padded with blanks, which would push a right-aligned number away from its edge.
    QString shown = qt(text.text);
    while (shown.endsWith(' ')) shown.chop(1);
    // One letter makes the text words. In a box 850 wide they are cut at 1000, so that narrowing
    // never goes below 0.85; text without letters stays whole, however narrow it becomes.
    if (std::ranges::any_of(shown, [](QChar c) { return c.isLetter(); }))
        shown = metrics.elidedText(shown, Qt::ElideRight, text.width / narrowestWords);
    const qreal natural = metrics.horizontalAdvance(shown), width = std::min<qreal>(natural, text.width);
    // With left 100, box 200 and text 150, right alignment starts at 150 and centred at 125. Text
    // that overfills the box starts at its left edge.
    const qreal left = text.left + (text.width - width) * (text.alignment == Alignment::Right       ? 1
                                                              : text.alignment == Alignment::Centre ? 0.5
                                                                                                    : 0);
    if (natural <= width) return painter.drawText(QPointF(left, text.baseline), shown);
    painter.save();
    // Moving the origin to the text first makes the scaling narrow it from its own start instead
    // of shifting it across the page.
    painter.translate(left, text.baseline);
    painter.scale(width / natural, 1);
    painter.drawText(QPointF(), shown);
    painter.restore();
}

void paintPages(QPagedPaintDevice& paper, const print::PageFiles& pages, const std::string& failure) {
    Page page = print::readPage(pages.at(0));
    // The size is given upright, short side first, and the orientation turns it: a page of 11000
    // by 8500 becomes 8.5 by 11 inches, landscape.
    const QSizeF inches(std::min(page.width, page.height) / 1000.0, std::max(page.width, page.height) / 1000.0);
    paper.setPageSize(QPageSize(inches, QPageSize::Inch));
    paper.setPageOrientation(page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait);
    paper.setPageMargins({});

    QPainter painter;
    if (!painter.begin(&paper)) throw std::runtime_error(failure);
    // A printer that lacks the report's paper gets the page reduced to its own.
    const qreal scale = std::min(paper.width() / qreal(page.width), paper.height() / qreal(page.height));
    painter.scale(scale, scale);
    for (const auto& file : pages) {
        // Beginning the painter has already opened the first page, so only later ones ask for a
        // new one.
        if (&file != &pages.front() && !paper.newPage()) throw std::runtime_error(failure);
        paintPage(painter, print::readPage(file));
    }
    // Ended by hand because the destructor would hide a failure to finish the document.
    if (!painter.end()) throw std::runtime_error(failure);
}

}  // namespace

void paintPage(QPainter& painter, const Page& page) {
    if (!page.logo.pixels.empty()) {
        // The image borrows the page's pixels without copying them, so the page must outlive it.
        // Mirroring turns the bottom-up rows upright.
        const QImage logo(reinterpret_cast<const uchar*>(page.logo.pixels.data()), page.logo.width, page.logo.height,
            page.logo.rowSize(), QImage::Format_BGR888);
        painter.drawImage(QRect(page.logoPlace.left, page.logoPlace.top, page.logoPlace.width, page.logoPlace.height),
            logo.mirrored());
    }
    painter.setPen(QPen(Qt::black, 7));
    for (const Page::Rule& rule : page.rules) painter.drawLine(rule.left, rule.y, rule.right, rule.y);
    painter.setPen(colourOf(page.colour));
    print::Font font;
    for (const Page::Text& text : page.texts) {
        if (std::exchange(font, text.font) != text.font) painter.setFont(fontOf(page, font));
        paintText(painter, text);
    }
}

// Width and height are upper limits: 4000 by 1000 in a limit of 1000 by 500 becomes 1000 by 250,
// and a smaller image keeps its size. An unreadable file gives an empty bitmap, which paintPage
// skips.
print::Bitmap PrintDevice::loadImage(const std::filesystem::path& file, int width, int height) {
    QImage image(qt(file.string()));
    if (image.width() > width || image.height() > height)
        image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.isNull()) return {};
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The target format has no alpha, so transparent parts are laid on white first. The temporary
    // painter ends with this statement, before the image is read.
    QPainter(&opaque).drawImage(0, 0, image);
    const QImage rows = opaque.convertToFormat(QImage::Format_BGR888).mirrored();
    print::Bitmap bitmap{rows.width(), rows.height(), {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Only the pixels are copied, 15 bytes for five of them, since QImage pads its lines in
        // its own way; the resize then fills the row with zeros up to rowSize.
        bitmap.pixels.append(reinterpret_cast<const char*>(rows.constScanLine(row)), 3 * std::size_t(bitmap.width));
        bitmap.pixels.resize(std::size_t(row + 1) * bitmap.rowSize());
    }
    return bitmap;
}

void PrintDevice::writePdf(const print::PageFiles& pages, const std::filesystem::path& file, const std::string& title) {
    const std::string failure = "No se pudo escribir el archivo " + file.string();
    Replacement next(file);
    QFile output(qt(next.path().string()));
    if (!output.open(QIODevice::WriteOnly)) throw FileError(failure);
    QPdfWriter pdf(&output);
    // One device unit is then a thousandth of an inch, which brings the scale in paintPages to
    // about 1.
    pdf.setResolution(1000);
    pdf.setTitle(qt(title));
    pdf.setCreator("Convenios");
    paintPages(pdf, pages, failure);
    // Buffered bytes may fail to reach the disk even after the painter ended well, so this is
    // checked before the commit.
    if (!output.flush() || output.error() != QFile::NoError)
        throw FileError(failure + ": " + output.errorString().toStdString());
    next.commit();
}

std::vector<std::string> PrintDevice::printers() {
    std::vector<std::string> names;
    const QString preferred = QPrinterInfo::defaultPrinterName();
    // The default printer goes to the front and the rest keep their order: A, B, C with B
    // preferred gives B, A, C.
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.insert(name == preferred ? names.begin() : names.end(), name.toStdString());
    return names;
}

void PrintDevice::print(const print::PageFiles& pages, const std::string& name, int copies, const std::string& title) {
    const QPrinterInfo found = QPrinterInfo::printerInfo(qt(name));
    if (found.isNull())
        throw std::runtime_error("No hay ninguna impresora disponible. Con el destino Disco obtiene un PDF.");
    QPrinter printer(found, QPrinter::HighResolution);
    printer.setDocName(qt(title));
    printer.setCopyCount(copies);
    // Puts the origin at the paper's corner instead of the printable area's, as the page's
    // coordinates expect.
    printer.setFullPage(true);
    paintPages(printer, pages, "No se pudo imprimir en " + name);
}

}  // namespace convenios::desktop
