/*
 * Draws an icon from a table of coloured strokes. `iconOf` looks the drawing up and paints its
 * polylines, enlarged, on a transparent pixmap, which becomes the icon. It needs a running GUI
 * application, as pixmaps do.
 */
#include "desktop/icons.h"

#include <QPainter>
#include <QPixmap>
#include <map>

namespace convenios::desktop {
namespace {

/// Polylines on a grid of 16 by 16.
struct Drawing {
    QRgb colour;
    // Each list is drawn without lifting the pen, so a gap needs a new list, and a closed shape
    // repeats its first point at the end.
    std::vector<QList<QPointF>> strokes;
};

constexpr QRgb green = 0x2E7D32, crimson = 0xC62828, blue = 0x1565C0, slate = 0x455A64;

const std::map<ui::Icon, Drawing>& drawings() {
    using enum ui::Icon;
    // Built on the first call and kept from then on, so later calls only look up.
    static const std::map<ui::Icon, Drawing> all = {
        {Accept, {green, {{{2.5, 8.5}, {6.5, 12.5}, {13.5, 4}}}}},
        {Cancel, {crimson, {{{3.5, 3.5}, {12.5, 12.5}}, {{12.5, 3.5}, {3.5, 12.5}}}}},
        {Exit, {slate, {{{8, 2.5}, {2.5, 2.5}, {2.5, 13.5}, {8, 13.5}}, {{6.5, 8}, {14, 8}},
                           {{11, 5}, {14, 8}, {11, 11}}}}},
        {Help, {blue, {{{5, 5}, {5.8, 3.2}, {8, 2.4}, {10.2, 3.2}, {11, 5}, {10.2, 6.8}, {8, 8.4}, {8, 10}},
                          {{8, 13.2}, {8, 13.5}}}}},
        {Add, {green, {{{8, 3}, {8, 13}}, {{3, 8}, {13, 8}}}}},
        {Edit, {blue, {{{2.5, 13.5}, {3.3, 10}, {11, 2.3}, {13.7, 5}, {6, 12.7}, {2.5, 13.5}}}}},
        {Delete, {crimson, {{{2.5, 4.5}, {13.5, 4.5}}, {{6.5, 2.2}, {9.5, 2.2}},
                               {{4, 4.5}, {4.8, 13.8}, {11.2, 13.8}, {12, 4.5}}}}},
        {Run, {green, {{{4.5, 2.8}, {13, 8}, {4.5, 13.2}, {4.5, 2.8}}}}},
        {Search, {blue, {{{6.5, 2}, {9.7, 3.3}, {11, 6.5}, {9.7, 9.7}, {6.5, 11}, {3.3, 9.7}, {2, 6.5}, {3.3, 3.3},
                             {6.5, 2}},
                            {{10, 10}, {14, 14}}}}},
        {Calendar, {blue, {{{2.5, 3.5}, {13.5, 3.5}, {13.5, 13.5}, {2.5, 13.5}, {2.5, 3.5}}, {{2.5, 7}, {13.5, 7}},
                              {{5.5, 2}, {5.5, 4}}, {{10.5, 2}, {10.5, 4}}}}},
        {Mark, {slate, {{{2.5, 2.5}, {13.5, 2.5}, {13.5, 13.5}, {2.5, 13.5}, {2.5, 2.5}},
                           {{5.2, 8}, {7.3, 10.3}, {10.8, 5.7}}}}},
        {Print, {slate, {{{4.5, 6}, {4.5, 2}, {11.5, 2}, {11.5, 6}},
                            {{4.5, 11.5}, {2, 11.5}, {2, 6}, {14, 6}, {14, 11.5}, {11.5, 11.5}},
                            {{4.5, 9.5}, {11.5, 9.5}, {11.5, 14}, {4.5, 14}, {4.5, 9.5}}}}},
        {Export, {blue, {{{2.5, 9.5}, {2.5, 13.5}, {13.5, 13.5}, {13.5, 9.5}}, {{8, 10}, {8, 2.5}},
                            {{5, 5.5}, {8, 2.5}, {11, 5.5}}}}},
    };
    return all;
}

}  // namespace

QIcon iconOf(ui::Icon icon) {
    const auto found = drawings().find(icon);
    // An icon without a drawing gives an empty QIcon, not an error.
    if (found == drawings().end()) return {};
    QPixmap image(64, 64);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Brings the grid of 16 to the 64 pixels of the image: the point (8, 2.5) lands on (32, 10),
    // and the pen of 1.7 becomes 6.8 pixels wide.
    painter.scale(4, 4);
    painter.setPen(QPen(QColor(found->second.colour), 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& stroke : found->second.strokes) painter.drawPolyline(stroke);
    // The painter has to let go of the pixmap before it is handed on as an icon.
    painter.end();
    return image;
}

}  // namespace convenios::desktop
