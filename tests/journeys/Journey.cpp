#include "tests/journeys/Journey.h"

#include "server/game/Player.h"

namespace kestrel {
namespace {

template <class Counts>
std::map<int, Whole> ownedItems(const Counts& counts, Whole looseStones) {
    std::map<int, Whole> items(counts.begin(), counts.end());
    items[ItemId::strengtheningStone] += looseStones;
    std::erase_if(items, [](const auto& item) { return item.second == 0; });
    return items;
}

std::vector<std::string> summaries(const std::map<Whole, EquipRecord>& pieces) {
    std::vector<std::string> lines;
    for (const auto& [eid, piece] : pieces)
        lines.push_back(fmt::format("#{} template {} +{} worn by {} locked {} artifact {}/{}", eid,
                                    piece.ceid, piece.uplv, piece.euser, piece.islock, piece.advp,
                                    piece.advlv));
    return lines;
}

} // namespace

void expectInStepWithServer(Driver& player) {
    const User& client = player.game().user;
    const server::Player stored = player.server().player(player.account());
    EXPECT_EQ(client.ucoin, stored.ucoin);
    EXPECT_EQ(client.ug, stored.ug);
    EXPECT_EQ(client.uexp, stored.uexp);
    EXPECT_EQ(ownedItems(client.userItems, client.s1), ownedItems(stored.items, stored.s1));
    EXPECT_EQ(summaries(client.userEquips), summaries(stored.equips));
}

} // namespace kestrel
