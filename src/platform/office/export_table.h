// A report's table and the five formats in which it is exported.
#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "office/export_rows.h"
#include "runtime/picture.h"

namespace convenios::office {

struct ExportColumn {
    std::string heading;
    Picture picture;
    /// Which of a row's cells it shows, from 0.
    std::size_t field = 0;
};

/// A cell as its column's picture reads it. What is not the number or date that it should be stays a text.
struct ExportValue {
    enum class Kind { Empty, Text, Number, Date };

    ExportValue(std::string_view cell, const Picture& picture);

    /// For people: as on the printed report, but a text is never cut.
    std::string shown() const;
    /// For programs: every digit of a number, without grouping, and a date as "2026-03-31".
    std::string exact() const { return kind == Kind::Date ? date.iso() : std::string(text); }

    Kind kind = Kind::Text;
    std::string_view text;
    Date date;
    const Picture* picture;
};

struct ExportTable {
    std::string title;
    std::vector<ExportColumn> columns;
    const ExportRows& rows;
    /// Between the fields of the text format.
    char separator = ';';

    /// Hands over each row, with one value to a column.
    void forEachRow(const std::function<void(std::span<const ExportValue>)>& take) const;
    /// For each column, the characters that its heading and its values need, up to `most`.
    std::vector<std::size_t> widths(std::size_t most) const;
};

// Each writer replaces the file whole, or throws FileError and leaves it as it was.
void writeHtml(const ExportTable& table, const std::filesystem::path& path);
void writeXlsx(const ExportTable& table, const std::filesystem::path& path);
void writeDocx(const ExportTable& table, const std::filesystem::path& path);
void writeText(const ExportTable& table, const std::filesystem::path& path);
void writeXml(const ExportTable& table, const std::filesystem::path& path);

}  // namespace convenios::office
