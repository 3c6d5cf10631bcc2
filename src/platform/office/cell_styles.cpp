/*
 * Answers, for a cell's style index, which style shows a date, and adds one to the workbook's
 * styles part when the cell's own does not. dateStyle tries the answers kept in dated_ first, then
 * judges the style's number format by its id or, for a custom one, by its code, and at last
 * appends a copy. What is added stays in the parsed part until store runs, so store belongs after
 * the last dateStyle.
 */
#include "office/cell_styles.h"

#include <algorithm>
#include <cctype>

namespace convenios::office {
namespace {

/// The short date that every spreadsheet program shows in its own way.
constexpr int shortDate = 14;

bool isBuiltInDate(int format) {
    return (format >= 14 && format <= 22) || (format >= 27 && format <= 36) || (format >= 45 && format <= 47) ||
           (format >= 50 && format <= 58);
}

/// A format code that shows the day or the year, once quoted texts, escapes and bracketed parts are left out.
bool codeShowsDate(std::string_view code) {
    char closing = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (closing != 0) {
            if (c == closing) closing = 0;
        } else if (c == '"' || c == '[') {
            closing = c == '"' ? '"' : ']';
        } else if (c == '\\') {
            // The sign after a backslash is plain text: the d in 0\d shows no day.
            ++at;
        } else if (const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                   lower == 'd' || lower == 'y') {
            return true;
        }
    }
    return false;
}

}  // namespace

CellStyles::CellStyles(Package& package, const std::string& part)
    : part_(part.empty() ? nullptr : std::make_unique<XmlPart>(package, part)) {}

bool CellStyles::showsDate(int format) const {
    if (isBuiltInDate(format)) return true;
    for (const pugi::xml_node own : childrenNamed(childNamed(part_->root(), "numFmts"), "numFmt"))
        if (own.attribute("numFmtId").as_int() == format) return codeShowsDate(own.attribute("formatCode").value());
    return false;
}

int CellStyles::dateStyle(int style) {
    if (!part_) return style;
    if (const auto known = dated_.find(style); known != dated_.end()) return known->second;
    pugi::xml_node formats = childNamed(part_->root(), "cellXfs");
    if (!formats) return style;
    const std::vector<pugi::xml_node> all = childrenNamed(formats, "xf");
    const pugi::xml_node own = style >= 0 && style < std::ssize(all) ? all[style] : pugi::xml_node();
    if (own && showsDate(own.attribute("numFmtId").as_int())) return dated_[style] = style;

    // An index that names no format has nothing to copy, so a bare one is appended, under the
    // part's own prefix.
    pugi::xml_node dated = own ? formats.append_copy(own) : formats.append_child((part_->prefix() + "xf").c_str());
    setAttribute(dated, "numFmtId", std::to_string(shortDate));
    setAttribute(dated, "applyNumberFormat", "1");
    setAttribute(formats, "count", std::to_string(all.size() + 1));
    // The new format is last, so its index is the number of formats before it: with five, numbered
    // 0 to 4, it is 5.
    return dated_[style] = static_cast<int>(all.size());
}

void CellStyles::store() const {
    if (part_ && !dated_.empty()) part_->store();
}

}  // namespace convenios::office
