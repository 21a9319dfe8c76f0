#pragma once

#include "model/Records.h"

#include <array>

namespace kestrel {

class KeyValueStore;

// The three servers last logged in to, most recent first. Their ids are kept in the store.
class RecentServers {
public:
    using Slots = std::array<std::optional<ServerEntry>, 3>;

    explicit RecentServers(KeyValueStore& store) : store_(store) {}

    // Empty slots take the newest servers; stored ids that are in the list take their own slots.
    void restore(const std::vector<ServerEntry>& serverList);
    void moveToFront(const ServerEntry& server);
    // Until then the newest server is stored as the most recent at every entry.
    void noteLoginButtonTapped();

    const Slots& slots() const { return slots_; }

private:
    void save(std::size_t slot);

    KeyValueStore& store_;
    Slots slots_;
};

} // namespace kestrel
