// In-memory lists of records with a current-entry buffer, stable sorting and keyed lookup.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace convenios {

/// The fields by which a queue is sorted or searched: `using ByCode = By<&Row::CONVENIO, &Row::CONCEPTO>`.
template <auto... Members>
struct By {
    static constexpr std::size_t size = sizeof...(Members);

    template <class Row>
    static auto of(const Row& row) {
        return std::tie(row.*Members...);
    }
    template <class Row>
    static bool less(const Row& a, const Row& b) {
        return of(a) < of(b);
    }
};

template <class Key>
struct Descending {
    template <class Row>
    static bool less(const Row& a, const Row& b) {
        return Key::less(b, a);
    }
};

/// The queue is its own buffer: `get` copies an entry into it and `put` back. Entries can also be reached in place,
/// and keep their address; the key fields of one that `find` has seen are changed only through `put`.
template <class Row>
class Queue : public Row {
    using Entries = std::vector<std::unique_ptr<Row>>;

public:
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Row*;
        using reference = Row&;

        typename Entries::const_iterator entry;

        Row& operator*() const { return **entry; }
        Iterator& operator++() {
            ++entry;
            return *this;
        }
        Iterator operator++(int) { return {entry++}; }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {entries_.begin()}; }
    Iterator end() const { return {entries_.end()}; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    /// Positions count from 0.
    Row& operator[](std::size_t position) const { return *entries_[position]; }

    Row& buffer() { return *this; }

    /// Removes every entry.
    void free() {
        Entries().swap(entries_);
        reordered();
    }

    Row& add(Row row) { return *entries_.emplace_back(std::make_unique<Row>(std::move(row))); }

    /// Into a queue that is sorted by `Key`, after the entries with the same key.
    template <class Key>
    Row& addSorted(Row row) {
        const auto place = std::upper_bound(entries_.begin(), entries_.end(), row,
            [](const Row& added, const auto& entry) { return Key::less(added, *entry); });
        const bool atEnd = place == entries_.end();
        Row& added = **entries_.insert(place, std::make_unique<Row>(std::move(row)));
        if (!atEnd) reordered();
        return added;
    }

    template <class Key>
    void sort() {
        std::stable_sort(
            entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return Key::less(*a, *b); });
        reordered();
    }

    /// The first entry whose key fields, all of them texts, hold exactly these values; null when there is none.
    template <class Key, class... Values>
    Row* find(const Values&... values) const {
        static_assert(sizeof...(Values) == Key::size);
        Index& index = indexes_[typeid(Key)];
        for (; index.covered < entries_.size(); ++index.covered) {
            Row& row = *entries_[index.covered];
            index.first.try_emplace(
                std::apply([](const auto&... fields) { return joined(fields...); }, Key::of(row)), &row);
        }
        const auto found = index.first.find(joined(values...));
        return found == index.first.end() ? nullptr : found->second;
    }

    /// Makes an entry the current one and copies it into the buffer.
    bool get(std::size_t position) {
        if (position >= size()) return false;
        current_ = position;
        buffer() = *entries_[position];
        return true;
    }

    /// Writes the buffer over the current entry, if there is one.
    void put() {
        if (!current_) return;
        *entries_[*current_] = buffer();
        indexes_.clear();
    }

    void remove(std::size_t position) {
        if (position >= size()) return;
        entries_.erase(entries_.begin() + position);
        reordered();
    }

    /// Returns how many entries went.
    template <class Predicate>
    std::size_t removeIf(Predicate unwanted) {
        const std::size_t removed = std::erase_if(entries_, [&](const auto& entry) { return unwanted(*entry); });
        if (removed > 0) reordered();
        return removed;
    }

private:
    /// Built at the first search by a key and extended as entries are appended.
    struct Index {
        std::unordered_map<std::string, Row*> first;
        std::size_t covered = 0;
    };

    template <class... Texts>
    static std::string joined(const Texts&... texts) {
        std::string key;
        (key.append(std::string_view(texts)).push_back('\0'), ...);
        return key;
    }

    void reordered() {
        indexes_.clear();
        current_.reset();
    }

    Entries entries_;
    mutable std::map<std::type_index, Index> indexes_;
    std::optional<std::size_t> current_;
};

}  // namespace convenios
