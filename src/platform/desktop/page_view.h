// The widget that shows one page of a report, at a zoom or as wide as the window.
#pragma once

#include <QScrollArea>

#include "print/page.h"
#include "ui/control.h"

namespace convenios::desktop {

class PageView : public QScrollArea {
public:
    explicit PageView(QWidget* parent);

    /// The control's items are the page files, and its value the number of the one to show.
    void apply(const ui::Control& control);
    QSize sizeHint() const override { return {1000, 640}; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void resizePaper();
    void paintPaper();

    std::string file_;
    print::Page page_;
    /// Shown in place of a page.
    QString notice_ = "El informe no tiene páginas: no hay datos que cumplan la selección.";
    int zoom_ = 0;
};

}  // namespace convenios::desktop
