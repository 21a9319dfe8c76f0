#pragma once

#include <map>

namespace kestrel {

// A map in which whatever is absent reads as zero or as empty.
template <class Key, class Mapped>
struct ZeroMap : std::map<Key, Mapped> {
    using std::map<Key, Mapped>::map;

    const Mapped& get(const Key& key) const {
        static const Mapped nothing{};
        const auto found = this->find(key);
        return found == this->end() ? nothing : found->second;
    }
};

} // namespace kestrel
