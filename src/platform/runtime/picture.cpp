/*
 * Turns a picture notation into settings, then uses them to show values as text and to read typed
 * text back. parse consumes the notation from the front with take and takeDigits, and the throwing
 * constructor relies on it. Numbers are shown from integer units, rounded before zeros or commas
 * go in. Dates and times follow the part letters in parts_. Time values count hundredths of a
 * second from 1 at midnight, which leaves 0 for a blank.
 */
#include "runtime/picture.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace convenios {
namespace {

constexpr int maximumDecimals = 15;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text's character is upper-cased before the comparison, so `wanted` must be given in upper
// case. On a mismatch the text stays as it is, which lets callers try one character after another.
bool take(std::string_view& text, char wanted) {
    if (text.empty() || std::toupper(static_cast<unsigned char>(text.front())) != wanted) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes up to `most` digits; -1 when there is none.
int takeDigits(std::string_view& text, int most) {
    int value = -1;
    for (; most > 0 && !text.empty() && isDigit(text.front()); --most, text.remove_prefix(1))
        value = std::max(value, 0) * 10 + (text.front() - '0');
    return value;
}

/// "y" is a year of two digits, "Y" one of four.
std::string_view dateParts(int style) {
    switch (style) {
        case 1: return "mdy";
        case 2: return "mdY";
        case 5: return "dmy";
        case 6: return "dmY";
        case 9:
        case 11: return "ymd";
        case 10:
        case 12: return "Ymd";
        // An unknown or absent style yields no parts, which makes parse refuse the notation.
        default: return {};
    }
}

/// "I" is the hour on the twelve-hour clock.
std::string_view timeParts(int style) {
    switch (style) {
        case 1: return "Hm";
        case 3: return "Im";
        case 4: return "Hms";
        case 6: return "Ims";
        default: return {};
    }
}

void appendDigits(std::string& text, int value, int count) {
    text += padLeft(std::to_string(value), count, '0');
}

/// Commas count only between groups of three, so that "1,5" is refused and not taken for 15.
std::optional<double> readNumber(std::string_view text) {
    // Keeps out exponents and words such as "inf", which from_chars in parseNumber would accept.
    if (text.find_first_not_of("+-0123456789.,") != std::string_view::npos) return std::nullopt;
    const auto point = std::min(text.find('.'), text.size());
    const auto firstComma = text.find(',');
    if (firstComma != std::string_view::npos) {
        if (firstComma == 0 || !isDigit(text[firstComma - 1]) || text.rfind(',') > point) return std::nullopt;
        // From the first comma to the point, commas must stand exactly where the distance to the
        // point is a multiple of 4. In "1,234,567" they lie 8 and 4 before the end; in "1,5" the
        // distance is 2.
        for (std::size_t i = firstComma; i < point; ++i)
            if ((text[i] == ',') != ((point - i) % 4 == 0)) return std::nullopt;
    }
    return parseNumber(replaceAll(text, ",", ""));
}

}  // namespace

Picture::Picture(const char* notation) {
    const auto parsed = parse(notation);
    if (!parsed) throw std::invalid_argument(std::string("Formato no válido: ") + notation);
    *this = *parsed;
}

std::optional<Picture> Picture::parse(std::string_view notation) {
    Picture picture;
    notation = clipView(notation);
    take(notation, '@');
    if (take(notation, 'S')) {
        picture.width_ = takeDigits(notation, 5);
    } else if (take(notation, 'N')) {
        picture.kind_ = Kind::Number;
        // The minus is accepted but not stored: negative numbers show their sign with or without
        // it.
        take(notation, '-');
        // The leading 0 must go before the width is read: in "@n015" it asks for zeros and 15 is
        // the width. Zero filling turns grouping off.
        picture.zeroFilled_ = take(notation, '0');
        picture.grouped_ = !take(notation, '_') && !picture.zeroFilled_;
        picture.width_ = takeDigits(notation, 3);
        if (take(notation, '.')) picture.decimals_ = std::clamp(takeDigits(notation, 2), 0, maximumDecimals);
    } else if (const bool date = take(notation, 'D'); date || take(notation, 'T')) {
        const int style = takeDigits(notation, 3);
        picture.kind_ = date ? Kind::Date : Kind::Time;
        picture.parts_ = date ? dateParts(style) : timeParts(style);
        if (picture.parts_.empty()) return std::nullopt;
        picture.separator_ = take(notation, '.')   ? '.'
                             : take(notation, '-') ? '-'
                             : take(notation, '_') ? ' '
                             : date                ? '/'
                                                   : ':';
        if (date && style >= 11) picture.separator_ = 0;
        // Parts are padded to a fixed number of digits, so one sample gives the width. As a time 1
        // is midnight; as a day number it must not count as empty, or the width would be 0 and the
        // picture refused.
        picture.width_ = static_cast<int>((date ? picture.showDate({1}) : picture.showTime({1})).size());
    }
    picture.blankWhenZero_ = take(notation, 'B');
    // Refuses leftover characters and a missing width, which takeDigits reports as -1.
    if (picture.width_ <= 0 || !notation.empty()) return std::nullopt;
    return picture;
}

Picture Picture::of(FieldType type) {
    switch (type.kind) {
        case FieldKind::CString:
        case FieldKind::String: {
            Picture text;
            text.width_ = type.size;
            return text;
        }
        case FieldKind::Byte: return "@n3";
        case FieldKind::Real: return "@n-15.2";
        case FieldKind::Decimal: return type.size == 0 ? "@n-15" : "@n-15.2";
        case FieldKind::Date: return "@d6.";
        case FieldKind::Time: return "@t4";
        default: return "@n-11";
    }
}

std::string Picture::show(const Variable& value) const {
    switch (kind_) {
        case Kind::Number: return show(value.units(decimals_), decimals_);
        case Kind::Date: return showDate({static_cast<Long>(value.units(0))});
        case Kind::Time: return showTime({static_cast<Long>(value.units(0))});
        case Kind::Text: break;
    }
    if (!value.type().isText()) return value.text();
    return clip(width_ > 0 ? left(value.string(), width_) : value.string());
}

std::string Picture::show(Units units, int decimals) const {
    // Rounding comes first so that the zero test sees what would be shown: 0.004 with 2 decimals
    // counts as 0, and -0.004 loses its sign.
    units = rescale(units, decimals, decimals_);
    if (units == 0 && blankWhenZero_) return {};
    std::string text = unitsText(units, decimals_);
    const int sign = units < 0 ? 1 : 0;
    // Zeros go in after the sign: -5 at width 5 becomes "-0005".
    if (zeroFilled_ && std::ssize(text) < width_) text.insert(sign, width_ - text.size(), '0');
    if (grouped_) {
        const int point = static_cast<int>(text.size()) - (decimals_ > 0 ? decimals_ + 1 : 0);
        // Working from the right keeps the positions still to come valid. Stopping at the sign
        // keeps "-123456" from turning into "-,123,456".
        for (int comma = point - 3; comma > sign; comma -= 3) text.insert(comma, 1, ',');
    }
    return text;
}

std::string Picture::format(const Variable& value) const {
    return kind_ == Kind::Number ? padLeft(show(value), width_) : padRight(show(value), width_);
}

std::string Picture::showDate(Date date) const {
    std::string text;
    if (date.empty()) return text;
    for (const char part : parts_) {
        if (!text.empty() && separator_ != 0) text += separator_;
        if (part == 'Y')
            appendDigits(text, date.year(), 4);
        else
            appendDigits(text, part == 'y' ? date.year() % 100 : part == 'm' ? date.month() : date.day(), 2);
    }
    return text;
}

std::string Picture::showTime(Time time) const {
    std::string text;
    if (time.number <= 0 && blankWhenZero_) return text;
    // A number below 1 that was not blanked above counts as midnight.
    const int seconds = (std::max(time.number, 1) - 1) / 100;
    const int hours = seconds / 3600;
    for (const char part : parts_) {
        if (!text.empty()) text += separator_;
        appendDigits(text,
            part == 'H'   ? hours
            : part == 'I' ? (hours + 11) % 12 + 1
            : part == 'm' ? seconds / 60 % 60
                          : seconds % 60,
            2);
    }
    if (parts_.front() == 'I') text += hours < 12 ? "AM" : "PM";
    return text;
}

std::optional<double> Picture::read(std::string_view text) const {
    const std::string typed = trim(text);
    if (typed.empty()) return 0;
    if (kind_ == Kind::Date) return readDate(typed);
    if (kind_ != Kind::Time) return readNumber(typed);

    std::string_view rest = typed;
    int hours = takeDigits(rest, 2);
    // Minutes are required: without them the value is -1 and is refused below. Seconds may be
    // missing and are then 0, but a separator with no digits after it is refused.
    const int minutes = take(rest, separator_) ? takeDigits(rest, 2) : -1;
    const int seconds = take(rest, separator_) ? takeDigits(rest, 2) : 0;
    if (const bool afternoon = sameText(rest, "PM"); afternoon || sameText(rest, "AM")) {
        if (hours < 1 || hours > 12) return std::nullopt;
        // 12 AM is hour 0 and 12 PM is hour 12, hence the remainder first.
        hours = hours % 12 + (afternoon ? 12 : 0);
        rest = {};
    }
    if (!rest.empty() || std::min({hours, minutes, seconds}) < 0 || hours > 23 || std::max(minutes, seconds) > 59)
        return std::nullopt;
    // 13:30 is 48600 seconds and so gives 4860001.
    return ((hours * 60 + minutes) * 60 + seconds) * 100 + 1;
}

/// Takes any of the usual separators or none, and a year of two digits for one from 1950 to 2049.
std::optional<double> Picture::readDate(std::string_view text) const {
    int year = 0, month = 0, day = 0;
    for (const char part : parts_) {
        if (part != parts_.front() && !text.empty() &&
            std::string_view("./- ").find(text.front()) != std::string_view::npos)
            text.remove_prefix(1);
        if (part == 'm') {
            month = takeDigits(text, 2);
        } else if (part == 'd') {
            day = takeDigits(text, 2);
        } else {
            const auto before = text.size();
            // A year in last place may have four digits even where the picture shows two, since no
            // month or day follows that it could swallow.
            year = takeDigits(text, part == 'Y' || part == parts_.back() ? 4 : 2);
            // Counts the characters taken, not the value: "05" is 2005, while one or three digits
            // are refused.
            if (before - text.size() == 2)
                year += year < 50 ? 2000 : 1900;
            else if (year < 1000)
                return std::nullopt;
        }
    }
    const Date date = Date::of(year, month, day);
    if (date.empty() || !text.empty()) return std::nullopt;
    return date.number;
}

}  // namespace convenios
