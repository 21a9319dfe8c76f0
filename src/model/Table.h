#pragma once

#include "core/Lang.h"
#include "engine/base/Error.h"

#include <algorithm>
#include <span>
#include <vector>

namespace kestrel {

// The rows of one list of the game data, found by id and iterated in id order.
template <class Row>
class Table {
public:
    explicit Table(const char* name) : name_(name) {}

    const Row* find(Whole id) const {
        const auto place = std::lower_bound(ids_.begin(), ids_.end(), id);
        return place != ids_.end() && *place == id ? &rows_[place - ids_.begin()] : nullptr;
    }

    const Row& at(Whole id) const {
        if (const Row* row = find(id))
            return *row;
        throw Error("{} has no row {}", name_, id);
    }

    // For an id that a server or another player names: its row, or one of defaults, with no name and no
    // amounts, where the data has none.
    const Row& orBlank(Whole id) const {
        static const Row blank{};
        const Row* row = find(id);
        return row ? *row : blank;
    }

    bool contains(Whole id) const { return find(id) != nullptr; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }

    // Replaces an earlier row of the same id.
    void put(int id, Row row) {
        const auto place = std::lower_bound(ids_.begin(), ids_.end(), id);
        const auto index = place - ids_.begin();
        if (place != ids_.end() && *place == id) {
            rows_[index] = std::move(row);
            return;
        }
        ids_.insert(place, id);
        rows_.insert(rows_.begin() + index, std::move(row));
    }

private:
    const char* name_;
    std::vector<int> ids_;
    std::vector<Row> rows_;
};

// Fixed names for the numbers from 1, translated when they are asked for.
class NameTable {
public:
    constexpr explicit NameTable(std::span<const char* const> keys) : keys_(keys) {}

    // "" for a number that has no name.
    std::string operator[](int id) const { return id >= 1 && id <= size() ? _TEXT(keys_[id - 1]) : ""; }
    int size() const { return static_cast<int>(keys_.size()); }

private:
    std::span<const char* const> keys_;
};

} // namespace kestrel
