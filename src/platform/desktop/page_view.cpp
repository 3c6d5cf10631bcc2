/*
 * Draws one report page on a paper widget inside a scroll area. apply() reads the page's file when
 * the choice changes and keeps the result in page_, from which resizePaper() derives the paper's
 * size and paintPaper() the drawing scale. A page_ of zero width stands for no page, and notice_
 * is then drawn in its place.
 */
#include "desktop/page_view.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include "desktop/page_painter.h"
#include "desktop/qt_text.h"
#include "print/metafile.h"
#include "runtime/files.h"

namespace convenios::desktop {

PageView::PageView(QWidget* parent) : QScrollArea(parent) {
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter);
    // A bar that came and went with the paper's height would change the very width that the paper
    // is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidget(new QWidget);
}

void PageView::apply(const ui::Control& control) {
    const auto index = static_cast<std::size_t>(std::max(toNumber(control.value), 1.0)) - 1;
    // The old name is compared with the one just stored, so a file that failed to load is not read
    // again until another is chosen.
    if (index < control.items.size() && std::exchange(file_, control.items[index].value) != file_) {
        try {
            page_ = print::readPage(file_);
        } catch (const FileError& error) {
            page_ = {};
            notice_ = error.what();
        }
        verticalScrollBar()->setValue(0);
    }
    zoom_ = control.scale;
    resizePaper();
    widget()->update();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    resizePaper();
}

void PageView::resizePaper() {
    if (page_.width == 0) return widget()->resize(viewport()->size());
    // Zoom 0 fits the viewport. Otherwise a width of 8000 at 96 dpi and zoom 50 gives 768, then
    // 384 pixels.
    const int width = zoom_ == 0 ? viewport()->width() - 24 : page_.width * logicalDpiX() / 1000 * zoom_ / 100;
    widget()->resize(width, width * page_.height / page_.width);
}

/// A scroll area already filters the events of its widget.
bool PageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::Paint) paintPaper();
    return QScrollArea::eventFilter(watched, event);
}

void PageView::paintPaper() {
    QPainter painter(widget());
    painter.fillRect(widget()->rect(), Qt::white);
    painter.setPen(Qt::black);
    if (page_.width == 0) return painter.drawText(widget()->rect(), Qt::AlignCenter, notice_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal scale = widget()->width() / qreal(page_.width);
    painter.scale(scale, scale);
    paintPage(painter, page_);
}

}  // namespace convenios::desktop
