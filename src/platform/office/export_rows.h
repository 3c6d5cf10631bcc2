// The rows that a report keeps for its export, in one block of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convenios {

/// QDAT. Numbers are plain number text and dates their day number.
class ExportRows {
public:
    /// Trailing blanks are dropped.
    void add(std::string_view cell) {
        while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
        std::size_t size = cell.size();
        for (; size >= more; size -= more) arena_.push_back(static_cast<char>(more));
        arena_.push_back(static_cast<char>(size));
        arena_.append(cell);
    }
    void endRow() { ends_.push_back(arena_.size()); }

    std::size_t size() const { return ends_.size(); }
    /// Leaves a row's cells in `cells`; they hold until the next `add`.
    void read(std::size_t row, std::vector<std::string_view>& cells) const {
        cells.clear();
        for (std::size_t at = row == 0 ? 0 : ends_[row - 1]; at < ends_[row]; at += cells.back().size()) {
            std::size_t size = 0, step = 0;
            do size += step = static_cast<unsigned char>(arena_[at++]);
            while (step == more);
            cells.emplace_back(arena_.data() + at, size);
        }
    }

private:
    /// Each cell follows its size, written as bytes that add up to it; this one is never the last.
    static constexpr std::size_t more = 255;

    std::string arena_;
    std::vector<std::size_t> ends_;
};

}  // namespace convenios
