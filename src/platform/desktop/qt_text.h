// Conversions between our UTF-8 texts and colours and Qt's.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

namespace convenios::desktop {

inline QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// From 0xBBGGRR.
inline QColor colourOf(int value) {
    return {value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF};
}

}  // namespace convenios::desktop
