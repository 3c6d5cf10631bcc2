#include "reports/fixed_line.h"

#include <algorithm>
#include <stdexcept>

namespace convenios {
namespace {

constexpr Long lineLength = 5000;

/// "1234.50". A text that is no number keeps what fits before the decimals.
std::string withTwoDecimals(const std::string& value, std::size_t room) {
    const auto number = parseNumber(value);
    if (!number) return std::string(left(value, room)) + ".00";
    return value.find('.') == value.npos ? value + ".00" : unitsText(toUnits(*number, 2), 2);
}

std::string twoDigits(int number) {
    return padLeft(std::to_string(number), 2, '0');
}

std::string zeroFilled(const std::string& number, std::size_t width) {
    return number.starts_with('-') ? "-" + padLeft(number.substr(1), width - 1, '0') : padLeft(number, width, '0');
}

}  // namespace

FixedColumn::FixedColumn(const CrgRecord& definition)
    : definition_(definition.INFORME),
      lineNumber_(definition.RENGLON),
      start_(std::clamp(definition.POSICION, 1, lineLength + 1) - 1),
      width_(std::max<Short>(definition.LONGITUD, 0)),
      format_(formatNamed(definition.FORMATO)),
      left_(sameText(definition.JUSTIFICACION, "Izquierda")) {}

FixedColumn::Format FixedColumn::formatNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Format> formats[] = {{"Real", Format::Real}, {"Real2d", Format::Real2d},
        {"Real2dp", Format::Real2dp}, {"FechaAMD", Format::FechaAMD}, {"FechaDMA", Format::FechaDMA},
        {"FechaMDA", Format::FechaMDA}};
    for (const auto& [known, format] : formats)
        if (sameText(name, known)) return format;
    return Format::Text;
}

void FixedColumn::ColocarColumna(std::string& line, const std::string& value, bool isNumber) const {
    line.resize(start_, ' ');
    if (value.empty()) return;
    const std::string formatted = FormatearValor(value);
    if (numeric() ? parseNumber(value).has_value() : isNumber && format_ == Format::Text) checkFit(value, formatted);
    for (const char c : toWindows1252(JustificarValor(left(formatted, width_))))
        if (std::ssize(line) < lineLength) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
}

std::string FixedColumn::FormatearValor(const std::string& value) const {
    const auto widthLess = [this](std::size_t taken) { return width_ - std::min(width_, taken); };
    if (format_ == Format::Text || format_ == Format::Real) return value;
    if (format_ == Format::Real2dp) return withTwoDecimals(value, widthLess(3));
    if (format_ == Format::Real2d) {
        std::string hundredths = withTwoDecimals(value, widthLess(2));
        return hundredths.erase(hundredths.size() - 3, 1);
    }
    const Date date{static_cast<Long>(std::clamp<double>(toNumber(value), 0, Date::of(9999, 12, 31).number))};
    const std::string year = std::to_string(date.year()), month = twoDigits(date.month()), day = twoDigits(date.day());
    return format_ == Format::FechaAMD   ? year + month + day
           : format_ == Format::FechaDMA ? day + month + year
                                         : month + day + year;
}

std::string FixedColumn::JustificarValor(std::string_view text) const {
    if (!numeric()) return left_ ? std::string(text) : padLeft(text, width_);
    if (!writesWholeNumber()) return std::string(text);
    const std::string whole = unitsText(toUnits(toNumber(text), 0), 0);
    return left_ ? padLeft(whole, width_) : zeroFilled(whole, width_);
}

/// Decimals may be cut, except the two that "Real2dp" promises where it shows them.
void FixedColumn::checkFit(const std::string& value, const std::string& formatted) const {
    const bool keepsDecimals = format_ == Format::Real2dp && !writesWholeNumber();
    if (std::min(formatted.size(), keepsDecimals ? formatted.npos : formatted.find('.')) <= width_) return;
    throw std::runtime_error("El valor " + value + " no cabe en las " + std::to_string(width_) +
                             " posiciones del renglón " + lineNumber_ + " del informe " + definition_);
}

}  // namespace convenios
