// The cell formats of a workbook, to which a date cell may add one that shows a date.
#pragma once

#include <map>
#include <memory>

#include "office/xml_part.h"

namespace convenios::office {

class CellStyles {
public:
    /// `part` is empty for a workbook without formats: its cells keep the style they have.
    CellStyles(Package& package, const std::string& part);

    /// The style itself when it shows a date; otherwise a copy of it with the short date format, added once.
    int dateStyle(int style);
    /// Puts back what was added, if anything.
    void store() const;

private:
    bool showsDate(int format) const;

    std::unique_ptr<XmlPart> part_;
    std::map<int, int> dated_;
};

}  // namespace convenios::office
