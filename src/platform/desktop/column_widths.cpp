#include "desktop/column_widths.h"

#include <QStringList>
#include <algorithm>

namespace convenios::desktop {

int widthOf(const QString& text, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString headingLines(const QString& heading, int shown, const QFontMetrics& metrics) {
    if (metrics.horizontalAdvance(heading) <= shown) return heading;
    QString best = heading;
    for (qsizetype at = 1; at + 1 < heading.size(); ++at) {
        // At a blank, which the break takes the place of, or after a slash, which stays: "Empleado/" over "Tercero".
        if (heading[at] != ' ' && heading[at - 1] != '/') continue;
        const QString broken =
            heading[at] == ' ' ? QString(heading).replace(at, 1, '\n') : QString(heading).insert(at, '\n');
        if (widthOf(broken, metrics) < widthOf(best, metrics)) best = broken;
    }
    return best;
}

std::vector<int> fitted(const std::vector<int>& wanted, const std::vector<int>& narrowest, int room) {
    const auto total = [&](int level) {
        int sum = 0;
        for (std::size_t column = 0; column < wanted.size(); ++column)
            sum += std::min(wanted[column], std::max(level, narrowest[column]));
        return sum;
    };
    int low = 0, high = wanted.empty() ? 0 : *std::ranges::max_element(wanted);
    if (total(high) <= room) return wanted;
    // The highest level that fits; at the lowest the columns are at their narrowest, which may still not fit.
    while (low < high) {
        const int level = (low + high + 1) / 2;
        if (total(level) <= room)
            low = level;
        else
            high = level - 1;
    }
    std::vector<int> widths(wanted.size());
    for (std::size_t column = 0; column < wanted.size(); ++column)
        widths[column] = std::min(wanted[column], std::max(low, narrowest[column]));
    return widths;
}

}  // namespace convenios::desktop
