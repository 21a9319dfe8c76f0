/*
 * Keeps the recent servers in slots and their ids in the store. restore fills the slots from a
 * server list, moveToFront reorders and saves them, and an id is stored only for a filled slot.
 */
#include "features/login/RecentServers.h"

#include "engine/io/KeyValueStore.h"

namespace kestrel {
namespace {

constexpr std::array slotKeys{"server_id", "recentLoginServer1_id", "recentLoginServer2_id"};
constexpr auto tappedKey = "hasLoginRecent";

} // namespace

void RecentServers::restore(const std::vector<ServerEntry>& serverList) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (!slots_[slot] && slot < serverList.size())
            slots_[slot] = serverList[slot];
        // A stored id that is not in the list changes nothing, so the slot keeps what it held or
        // was just given.
        const std::string storedId = store_.get(slotKeys[slot]);
        for (const ServerEntry& server : serverList)
            if (std::to_string(server.index) == storedId)
                slots_[slot] = server;
    }
    if (store_.get(tappedKey) != "1")
        save(0);
}

void RecentServers::moveToFront(const ServerEntry& server) {
    const auto isChosen = [&](const auto& slot) { return slot && slot->index == server.index; };
    // The search leaves out the last slot, so a server not found lands on it and replaces the
    // oldest. From A, B, C, choosing B gives B, A, C, and choosing D gives D, A, B.
    const auto replaced = std::find_if(slots_.begin(), slots_.end() - 1, isChosen);
    *replaced = server;
    std::rotate(slots_.begin(), replaced, replaced + 1);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        save(slot);
}

void RecentServers::noteLoginButtonTapped() {
    store_.set(tappedKey, "1");
}

void RecentServers::save(std::size_t slot) {
    if (slots_[slot])
        store_.set(slotKeys[slot], std::to_string(slots_[slot]->index));
}

} // namespace kestrel
