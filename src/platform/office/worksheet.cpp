/*
 * Merges a list of new values into an existing sheet and keeps the rest of it, apart from the
 * results stored with formulas. The constructor gives every row and cell an explicit place and
 * insists that places ascend. After that assign only lists values, and write sorts them, frees the
 * formulas that depend on an overwritten one and streams the sheet, walking the sorted list and
 * the tree's rows side by side. Since write takes the rows out of the tree, it can run only once.
 */
#include "office/worksheet.h"

#include <algorithm>
#include <map>

#include "office/formula.h"
#include "office/markup.h"

namespace convenios::office {
namespace {

using pugi::xml_node;

std::string_view attributeOf(xml_node element, const char* name) {
    return element.attribute(name).value();
}

CellAddress addressOf(xml_node cell) {
    return CellAddress::parse(attributeOf(cell, "r")).value_or(CellAddress{});
}

template <class Take>
void forEachFormula(xml_node rows, Take take) {
    for (const xml_node row : rows)
        for (const xml_node cell : row)
            if (const xml_node formula = childNamed(cell, "f")) take(cell, formula);
}

}  // namespace

bool forgetResults(const XmlPart& sheet) {
    bool forgot = false;
    forEachFormula(childNamed(sheet.root(), "sheetData"), [&](xml_node cell, xml_node) {
        const xml_node result = childNamed(cell, "v");
        // A formula without a stored result or type has nothing to drop and does not count towards
        // the return value.
        if (result.text().empty() && !cell.attribute("t")) return;
        cell.remove_child(result);
        cell.remove_attribute("t");
        forgot = true;
    });
    return forgot;
}

// The tree in xml_ is declared first because other members are made from it. columnStyles_ has one
// slot more than there are columns, being indexed by column numbers from 1.
Worksheet::Worksheet(Package& package, const std::string& part)
    : xml_(package, part),
      rows_(childNamed(xml_.root(), "sheetData")),
      columnStyles_(lastColumn + 1),
      cells_{xml_.prefix(), {}} {
    if (!rows_) throw DamagedPackage("su primera hoja no tiene celdas");
    // A run with min 2, max 4 and style 7 fills slots 2 to 4 with 7. Limits are clamped to the
    // slots there are, and a run without max reads as 0 and fills none.
    for (const xml_node columns : childrenNamed(xml_.root(), "cols"))
        for (const xml_node run : columns)
            for (int column = std::max(run.attribute("min").as_int(), 1);
                 column <= std::min(run.attribute("max").as_int(), lastColumn); ++column)
                columnStyles_[column] = run.attribute("style").as_int();

    // A row or a cell may leave out its place when it follows the one before.
    for (int previous = 0; const xml_node row : childrenNamed(rows_, "row")) {
        if (!row.attribute("r")) setAttribute(row, "r", std::to_string(previous + 1));
        const int number = rowNumber(attributeOf(row, "r"));
        // Equal numbers are refused too, since writeRows merges by ascending row and relies on
        // each number coming once.
        if (number <= previous) throw DamagedPackage("las filas de su primera hoja están en desorden");
        readCells(row, previous = number);
    }
}

void Worksheet::readCells(xml_node row, int number) {
    for (CellAddress previous{number, 0}; const xml_node cell : childrenNamed(row, "c")) {
        if (!cell.attribute("r")) setAttribute(cell, "r", CellAddress{number, previous.column + 1}.name());
        const CellAddress address = addressOf(cell);
        if (address.row != number || address <= previous)
            throw DamagedPackage("las celdas de su primera hoja están en desorden");
        include(previous = address);

        const xml_node formula = childNamed(cell, "f");
        if (attributeOf(formula, "t") != "array") continue;
        const std::string_view range = attributeOf(formula, "ref");
        // For B2:D5 this reads D5. Without a colon, npos + 1 wraps to 0 and the whole text is
        // read; a range of one cell then equals its own address and is not recorded.
        const CellAddress last = CellAddress::parse(range.substr(range.find(':') + 1)).value_or(address);
        if (last != address) arrays_.push_back({address, last});
    }
}

void Worksheet::include(CellAddress address) {
    // The extent starts inside out, so the first address sets both corners. B3 followed by D2
    // gives B2 to D3.
    extent_.first = {std::min(extent_.first.row, address.row), std::min(extent_.first.column, address.column)};
    extent_.last = {std::max(extent_.last.row, address.row), std::max(extent_.last.column, address.column)};
}

bool Worksheet::isInArray(CellAddress address) const {
    return std::ranges::any_of(arrays_, [&](const Range& array) {
        return address.row >= array.first.row && address.row <= array.last.row &&
               address.column >= array.first.column && address.column <= array.last.column;
    });
}

void Worksheet::assign(CellAddress address, std::string_view value, bool date) {
    // Offsets are kept instead of views because values_ may move as it grows.
    assignments_.push_back({address, values_.size(), value.size(), date});
    values_ += value;
    include(address);
}

/// Of the values given to one cell the last stays.
void Worksheet::sortAssignments() {
    // Once reversed, the last value given to a cell comes first among its equals, the stable sort
    // leaves it there and unique keeps it. The binary search and the merge by rows rely on the
    // ascending, distinct addresses.
    std::ranges::reverse(assignments_);
    std::ranges::stable_sort(assignments_, {}, &Assignment::address);
    const auto sameCell = [](const Assignment& a, const Assignment& b) { return a.address == b.address; };
    assignments_.erase(std::unique(assignments_.begin(), assignments_.end(), sameCell), assignments_.end());
}

/// A formula that was filled over a range is stored in its first cell alone. When that cell is overwritten, each of
/// the others gets its own copy.
void Worksheet::unshareFormulas() {
    std::map<std::string_view, xml_node> lost;
    forEachFormula(rows_, [&](xml_node cell, xml_node formula) {
        if (attributeOf(formula, "t") == "shared" && formula.attribute("ref") &&
            std::ranges::binary_search(assignments_, addressOf(cell), {}, &Assignment::address))
            lost[attributeOf(formula, "si")] = formula;
    });
    forEachFormula(rows_, [&](xml_node cell, xml_node formula) {
        const auto shared = lost.find(attributeOf(formula, "si"));
        // The first cell's own formula is skipped: the assigned value will replace it, and the
        // map's keys are views of its si attribute, which must stay.
        if (shared == lost.end() || shared->second == formula) return;
        const CellAddress from = addressOf(shared->second.parent()), to = addressOf(cell);
        // With the first cell in B2 and this one in C5, the formula moves by 3 rows and 1 column.
        formula.text() = movedFormula(shared->second.text().get(), to.row - from.row, to.column - from.column).c_str();
        for (const char* name : {"t", "si", "ref"}) formula.remove_attribute(name);
    });
}

void Worksheet::write(PackedPart& file) {
    sortAssignments();
    unshareFormulas();
    forgetResults(xml_);
    // The extent covers old and new cells. A sheet without a dimension element stays so, since
    // pugixml ignores attributes set on a null node.
    if (!assignments_.empty())
        setAttribute(childNamed(xml_.root(), "dimension"), "ref", extent_.first.name() + ":" + extent_.last.name());

    // The rows leave the tree and a mark takes their place. Comments are not read in, so it is the only one.
    const std::string mark = "<!--rows-->", tag = rows_.name();
    xml_.root().insert_child_before(pugi::node_comment, rows_).set_value("rows");
    // Moved behind the root, the rows stay alive for writeRows but no longer appear in the part's
    // text, which prints the root alone.
    xml_.root().parent().append_move(rows_);
    const std::string frame = xml_.text();
    file.write(frame.substr(0, frame.find(mark)) + "<" + tag + ">");
    writeRows(file);
    file.write("</" + tag + ">" + frame.substr(frame.find(mark) + mark.size()));
}

void Worksheet::writeRows(PackedPart& file) {
    const std::vector<xml_node> rows = childrenNamed(rows_, "row");
    auto row = rows.begin();
    for (Assignments rest = assignments_; row != rows.end() || !rest.empty();) {
        // Past the tree's last row this is higher than any valid number, so the remaining values
        // decide. With rows 1 and 4 in the sheet and values for 4 and 6, row 1 is copied, 4 merged
        // and 6 made new.
        const int existing = row == rows.end() ? lastRow + 1 : row->attribute("r").as_int();
        const int number = rest.empty() ? existing : std::min(existing, rest.front().address.row);
        const std::size_t count =
            std::ranges::find_if(rest, [&](const auto& a) { return a.address.row != number; }) - rest.begin();
        if (count == 0)
            appendMarkup(cells_.xml, *row++);
        else
            addRow(number == existing ? *row++ : xml_node(), rest.first(count));
        rest = rest.subspan(count);
        file.write(cells_.xml);
        cells_.xml.clear();
    }
}

/// `row` is null when the sheet had none. A new cell looks as its row does or, failing that, its column.
void Worksheet::addRow(xml_node row, Assignments values) {
    cells_.xml += "<" + cells_.prefix + "row r=\"" + std::to_string(values.front().address.row) + "\"";
    // The spans attribute is left out because added cells may lie outside it; r has been written
    // already.
    for (const pugi::xml_attribute attribute : row.attributes())
        if (const std::string name = attribute.name(); name != "r" && name != "spans")
            cells_.xml += " " + name + "=\"" + escaped(attribute.value()) + "\"";
    cells_.xml += ">";

    const std::vector<xml_node> cells = childrenNamed(row, "c");
    const bool rowStyled = row.attribute("customFormat").as_bool();
    auto cell = cells.begin();
    for (const Assignment& value : values) {
        while (cell != cells.end() && addressOf(*cell) < value.address) appendMarkup(cells_.xml, *cell++);
        if (cell != cells.end() && addressOf(*cell) == value.address)
            addCell(value, cell++->attribute("s").as_int());
        else
            addCell(value, rowStyled ? row.attribute("s").as_int() : columnStyles_[value.address.column]);
    }
    while (cell != cells.end()) appendMarkup(cells_.xml, *cell++);
    cells_.xml += "</" + cells_.prefix + "row>";
}

// An empty value clears the cell but keeps its style, even when marked as a date. What is no date
// and does not fit a number cell is written as text.
void Worksheet::addCell(const Assignment& assignment, int style) {
    const std::string_view value = std::string_view(values_).substr(assignment.offset, assignment.size);
    if (value.empty())
        cells_.blank(assignment.address, style);
    else if (assignment.date)
        cells_.number(assignment.address, dateStyle(style), value);
    else if (fitsNumberCell(value))
        cells_.number(assignment.address, style, value);
    else
        cells_.text(assignment.address, style, value);
}

}  // namespace convenios::office
