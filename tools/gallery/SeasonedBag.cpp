/*
 * Fills one account on the server with gear and items for the gallery to show. packSeasonedBag
 * sets job and level first, then runs four steps in one server act: worn gear, hand-picked pieces,
 * bulk loot and item stacks. Pieces are made by template and put in the bag, and their fields are
 * then set through the reference that comes back.
 */
#include "tools/gallery/SeasonedBag.h"

#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

namespace kestrel {
namespace {

using server::Call;

constexpr int gearLevel = 30;

// Returns the stored record by reference, so callers can set fields such as uplv or islock on it
// in place.
EquipRecord& give(Call& call, int job, int etype, int level, int star) {
    return putInBag(call,
                    makeEquipment(call, server::equipTemplate(call.tables, job, etype, level, star).eid));
}

void dress(Call& call) {
    constexpr std::array stars{4, 3, 2, 3, 4, 3, 3, 4, 2, 2};
    constexpr std::array strengthening{3, 3, 2, 2, 2, 1, 3, 3, 1, 1};
    for (const int slot : WearSlot::all) {
        // Slots count from 1 and the arrays from 0: slot 1 takes star 4 and strengthening 3. Both
        // arrays need an entry for each slot, or at() throws.
        EquipRecord& piece = give(call, JobId::warrior, typeOfSlot(slot), gearLevel, stars.at(slot - 1));
        piece.uplv = strengthening.at(slot - 1);
        wear(call, server::theHero, piece.eid, piece.etype, euserOfSlot(slot));
        // The weapon's slot number equals its type number, so only the weapon goes on to become an
        // artifact with sockets.
        if (slot != EquipType::weapon)
            continue;
        rollArtifact(call, piece);
        piece.advlv = 3;
        piece.advexp = 7;
        piece.sock = 3;
        piece.gemstr = "103,502,0";
    }
}

void addTreasures(Call& call) {
    constexpr int suitHelmet = 120841;
    putInBag(call, makeEquipment(call, suitHelmet)).islock = true;
    rollArtifact(call, give(call, JobId::warrior, EquipType::weapon, gearLevel - 5, Quality::orange));
    rollArtifact(call, give(call, JobId::mage, EquipType::ring, gearLevel, Quality::orange), 2);
    give(call, JobId::warrior, EquipType::weapon, gearLevel + 5, Quality::purple);
    give(call, JobId::warrior, EquipType::weapon, gearLevel - 10, Quality::blue).uplv = 2;
    give(call, JobId::leader, EquipType::belt, gearLevel - 10, Quality::green).islock = true;

    EquipRecord& jewelled = give(call, JobId::leader, EquipType::clothes, gearLevel, Quality::purple);
    jewelled.sock = 2;
    jewelled.gemstr = "202,401";
}

void addLoot(Call& call) {
    constexpr int pieces = 27;
    constexpr std::array stars{0, 1, 2, 1, 3, 0, 2, 1, 4, 2, 3};
    // Job and type run in cycles of 3 and 8, so a pair comes back only after 24 pieces. Piece 26
    // gets job index 2, type index 2, level 30 - 1 * 5 = 25 and star 3.
    for (int n = 0; n < pieces; ++n)
        give(call, JobId::all.at(n % 3), EquipType::all.at(n % 8), gearLevel - n % 5 * 5,
             stars.at(n % stars.size()));
}

void addItems(Call& call) {
    const std::map<int, Whole> stacks{{3, 1260}, {4, 14},  {7, 320}, {11, 3},  {12, 7},  {13, 2},  {14, 46},
                                      {15, 9},   {16, 5},  {41, 6},  {51, 12}, {54, 4},  {55, 23}, {56, 48},
                                      {101, 5},  {202, 3}, {304, 1}, {401, 8}, {503, 2}, {602, 1}};
    for (const auto& [item, count] : stacks)
        grant(call, item, count);
}

} // namespace

void packSeasonedBag(Driver& player, const std::string& account) {
    player.server().set(account, "ujob", JobId::warrior);
    player.server().set(account, "ulv", gearLevel);
    player.server().act(account, [](Call& call) {
        dress(call);
        addTreasures(call);
        addLoot(call);
        addItems(call);
    });
}

} // namespace kestrel
