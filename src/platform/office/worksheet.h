// An existing sheet and the values to be written into it.
#pragma once

#include <functional>
#include <span>

#include "office/cells.h"
#include "office/xml_part.h"

namespace convenios::office {

/// Drops the results stored with a sheet's formulas, since some programs would go on showing them. Tells whether
/// there were any.
bool forgetResults(const XmlPart& sheet);

/// What the sheet had is held as a tree; the new values are only listed, and merged in as the sheet is written.
class Worksheet {
public:
    Worksheet(Package& package, const std::string& part);

    const std::string& part() const { return xml_.name(); }
    /// Whether one formula fills this cell together with others, so that it cannot change alone.
    bool isInArray(CellAddress address) const;
    /// A date is its day number in the workbook's count, written in the cell's style as `dateStyle` turns it.
    void assign(CellAddress address, std::string_view value, bool date = false);
    std::function<int(int)> dateStyle = [](int style) { return style; };
    /// Once, after the last value.
    void write(PackedPart& file);

private:
    struct Assignment {
        CellAddress address;
        std::size_t offset, size;
        bool date = false;
    };
    struct Range {
        CellAddress first, last;
    };
    using Assignments = std::span<const Assignment>;

    void readCells(pugi::xml_node row, int number);
    void include(CellAddress address);
    void sortAssignments();
    void unshareFormulas();
    void writeRows(PackedPart& file);
    void addRow(pugi::xml_node row, Assignments values);
    void addCell(const Assignment& assignment, int style);

    XmlPart xml_;
    pugi::xml_node rows_;
    std::vector<int> columnStyles_;
    std::vector<Range> arrays_;
    Range extent_{{lastRow, lastColumn}, {1, 1}};
    std::vector<Assignment> assignments_;
    std::string values_;
    CellWriter cells_;
};

}  // namespace convenios::office
