#pragma once

#include <cstddef>
#include <list>
#include <map>

namespace kestrel {

// A map that knows what its values weigh and in which order they were last used.
template <class Key, class Value>
class RecentCache {
public:
    std::size_t bytes() const { return bytes_; }

    // `make` runs for a key that is not there yet; what it returns has a bytes().
    template <class Make>
    const Value& get(const Key& key, Make make) {
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_.splice(entries_.end(), entries_, found->second);
        } else {
            entries_.push_back({key, make()});
            index_.emplace(key, std::prev(entries_.end()));
            bytes_ += weight(entries_.back());
        }
        return entries_.back().value;
    }

    // Drops the values unused for longest until the rest fit the budget, or are all still needed.
    template <class IsNeeded>
    void trim(std::size_t budget, IsNeeded isNeeded) {
        for (auto entry = entries_.begin(); entry != entries_.end() && bytes_ > budget;) {
            if (isNeeded(entry->value)) {
                ++entry;
                continue;
            }
            bytes_ -= weight(*entry);
            index_.erase(entry->key);
            entry = entries_.erase(entry);
        }
    }
    void trim(std::size_t budget) {
        trim(budget, [](const Value&) { return false; });
    }

private:
    struct Entry {
        Key key;
        Value value;
    };

    static std::size_t weight(const Entry& entry) {
        constexpr std::size_t bookkeeping = 256;
        return entry.value.bytes() + bookkeeping;
    }

    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
};

} // namespace kestrel
