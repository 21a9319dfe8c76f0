/*
 * Ties each player to one forging material, keeps the day's two offered pieces and logs trades
 * received.
 */
#include "server/game/Forging.h"

#include "server/game/Equipment.h"
#include "server/game/Population.h"

namespace kestrel::server {

int ownMaterial(Whole uid) {
    // The uid alone decides, so the answer never needs storing: with four materials, uid 10 gets
    // index 2. Changing the length or order of the list reassigns players.
    return ItemId::forgingMaterials.at(static_cast<std::size_t>(uid) % ItemId::forgingMaterials.size());
}

std::vector<Whole> computersWithMaterial(Visit& visit, int material) {
    std::vector<Whole> uids;
    for (const Portrait& rival : rivals(visit))
        if (ownMaterial(rival.uid) == material)
            uids.push_back(rival.uid);
    return uids;
}

void describe(Archive& field, ForgeOffers& offers) {
    field("pieces", offers.pieces);
}

std::vector<EquipRecord>& forgeOffers(Call& call) {
    std::vector<EquipRecord>& offers = call.ownToday<ForgeOffers>().pieces;
    // An empty list is the signal to roll, so emptying it brings new offers at the next call. Only
    // the second piece gets the artifact roll.
    if (offers.empty()) {
        offers = {makeOrangeForHero(call), makeOrangeForHero(call)};
        rollArtifact(call, offers.back());
    }
    return offers;
}

void describe(Archive& field, ExchangeLog::Entry& entry) {
    field("uid", entry.uid);
    field("changeid", entry.changeid);
}

void describe(Archive& field, ExchangeLog& log) {
    field("entries", log.entries);
}

void logExchange(Call& call, Whole fromUid, int material) {
    constexpr std::size_t longestLog = 50;
    auto& entries = call.own<ExchangeLog>().entries;
    entries.push_back({fromUid, material});
    // One entry is added per call, so dropping a single oldest one keeps the limit.
    if (entries.size() > longestLog)
        entries.erase(entries.begin());
}

} // namespace kestrel::server
