/*
 * Makes the items that bands are built from and reads a report's geometry from its notation. The
 * item makers build on one another, from a position with a text up to right-aligned numbers and
 * sums, which differ from numbers only in their kind.
 */
#include "print/report_layout.h"

#include <cstdio>
#include <stdexcept>

namespace convenios::print {

Item Text(int x, const char* label) {
    return Caption(x, label);
}
Item Caption(int x, std::string label) {
    return {.x = x, .text = std::move(label)};
}
Item Title(int x, int width, std::string label) {
    return Caption(x, std::move(label)).rightAligned(width);
}
Item PageNumber(int x) {
    return {.kind = Item::Kind::PageNumber, .x = x};
}

Item Text(int x, Variable variable, std::optional<Picture> picture) {
    return {.kind = Item::Kind::Value,
        .x = x,
        .variable = variable,
        .picture = picture.value_or(Picture::of(variable.type()))};
}

Item Number(int x, int width, Variable variable, Picture picture) {
    return Text(x, variable, picture).rightAligned(width);
}

Item Sum(int x, int width, Variable variable, Picture picture) {
    Item sum = Number(x, width, variable, picture);
    sum.kind = Item::Kind::Sum;
    return sum;
}

Band Band::bold() && {
    for (Line& line : lines)
        for (Item& item : line) item.heavy = true;
    return std::move(*this);
}

Geometry Geometry::parse(std::string_view notation) {
    const std::string text(notation);
    Geometry geometry{
        .paperWidth = 8500, .paperHeight = text.find("PAPER:LEGAL") == std::string::npos ? 11000 : 14000, .area = {}};
    Rectangle& area = geometry.area;
    const auto paper = text.find("PAPER:USER"), detail = text.find("#DETAIL");
    // The counts that sscanf returns tell whether every number was read. A missing #DETAIL is
    // caught before its position is used, while PAPER:USER may be absent.
    const bool understood =
        std::sscanf(text.c_str(), "#REPORT,AT(%d,%d,%d,%d)", &area.left, &area.top, &area.width, &area.height) == 4 &&
        detail != std::string::npos && std::sscanf(&text[detail], "#DETAIL,AT(,,,%d)", &geometry.detailHeight) == 1 &&
        (paper == std::string::npos ||
            std::sscanf(&text[paper], "PAPER:USER,%d,%d", &geometry.paperWidth, &geometry.paperHeight) == 2);
    if (!understood) throw std::logic_error("Not a report's geometry: " + text);
    // An area 10000 wide that starts at 500 passes the edge at 8500, so the paper is turned to
    // 11000 by 8500.
    if (area.left + area.width > geometry.paperWidth) std::swap(geometry.paperWidth, geometry.paperHeight);
    return geometry;
}

void Geometry::turnToLandscape() {
    if (paperWidth >= paperHeight) return;
    // From 8500 by 11000, the area loses 2500 in height just as the paper does, which keeps the
    // bottom margin.
    area.height -= paperHeight - paperWidth;
    std::swap(paperWidth, paperHeight);
}

}  // namespace convenios::print
