// How wide the columns of a list stand: each as wide as what it shows, and together within the room of the window.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <vector>

namespace convenios::desktop {

/// A heading of several words over two lines, broken at the blank or after the slash that makes it narrowest, when on
/// one line it would be wider than what the column shows; otherwise the heading as it is.
QString headingLines(const QString& heading, int shown, const QFontMetrics& metrics);

/// The widest line of a text.
int widthOf(const QString& text, const QFontMetrics& metrics);

/// The widths that fit within `room`: the widest columns give up width first, each down to its narrowest, as water
/// finds its level. Columns that cannot give any, and all of them where there is room, keep what they want.
std::vector<int> fitted(const std::vector<int>& wanted, const std::vector<int>& narrowest, int room);

}  // namespace convenios::desktop
