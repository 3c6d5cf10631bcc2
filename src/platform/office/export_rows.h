// The rows that a report keeps for its export, packed into large blocks of text.
#pragma once

#include <algorithm>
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
        const std::size_t most = used_ + cell.size() / more + 1 + cell.size();
        if (most > open_.size()) open_.resize(2 * most);
        char* end = std::fill_n(open_.data() + used_, cell.size() / more, static_cast<char>(more));
        *end++ = static_cast<char>(cell.size() % more);
        cell.copy(end, cell.size());
        used_ = most;
    }
    void endRow() {
        if (blocks_.empty() || blocks_.back().size() + used_ > blockSize) blocks_.emplace_back().reserve(blockSize);
        rows_.push_back({blocks_.size() - 1, blocks_.back().size(), used_});
        blocks_.back().append(open_, 0, used_);
        used_ = 0;
    }

    std::size_t size() const { return rows_.size(); }
    /// Leaves a row's cells in `cells`.
    void read(std::size_t row, std::vector<std::string_view>& cells) const {
        cells.clear();
        const char* at = blocks_[rows_[row].block].data() + rows_[row].offset;
        for (const char* const end = at + rows_[row].size; at < end; at += cells.back().size()) {
            std::size_t size = 0, step = 0;
            do size += step = static_cast<unsigned char>(*at++);
            while (step == more);
            cells.emplace_back(at, size);
        }
    }

private:
    /// Each cell follows its size, written as bytes that add up to it; this one is never the last.
    static constexpr std::size_t more = 255;
    static constexpr std::size_t blockSize = 1 << 20;

    struct Place {
        std::size_t block, offset, size;
    };

    std::vector<std::string> blocks_;
    std::vector<Place> rows_;
    /// The row being added: the first `used_` bytes.
    std::string open_;
    std::size_t used_ = 0;
};

}  // namespace convenios
