// A line of the fixed-position export: each value formatted, justified and placed as its column line says.
#pragma once

#include "data/setting_records.h"

namespace convenios {

class FixedColumn {
public:
    explicit FixedColumn(const CrgRecord& definition);

    /// Cuts the line, which is in Windows-1252, at the column's position and adds the value there. `isNumber` tells
    /// a total or a numeric field from a text. Throws when the number's integer digits and sign do not fit.
    void ColocarColumna(std::string& line, const std::string& value, bool isNumber) const;

private:
    enum class Format { Text, Real, Real2d, Real2dp, FechaAMD, FechaDMA, FechaMDA };

    static Format formatNamed(std::string_view name);
    bool numeric() const { return format_ == Format::Real || format_ == Format::Real2d || format_ == Format::Real2dp; }
    bool writesWholeNumber() const { return numeric() && width_ >= 9 && width_ <= (left_ ? 14 : 15); }
    std::string FormatearValor(const std::string& value) const;
    std::string JustificarValor(std::string_view text) const;
    void checkFit(const std::string& value, const std::string& formatted) const;

    std::string definition_, lineNumber_;
    std::size_t start_, width_;
    Format format_;
    bool left_;
};

}  // namespace convenios
