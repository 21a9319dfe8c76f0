#pragma once

#include <array>

// The numbers that have a fixed meaning on the wire and in the game data.
namespace kestrel {

namespace ItemId {
inline constexpr int gold = 1;
inline constexpr int diamonds = 2;
inline constexpr int strengtheningStone = 3;
inline constexpr int artifactFragment = 4;
inline constexpr int experience = 5;
inline constexpr int equipment = 6;
inline constexpr int honour = 7;
inline constexpr int prestige = 8;
inline constexpr int contribution = 10; // to a club
inline constexpr int bossTicket = 11;
inline constexpr int smallGemBag = 12;
inline constexpr int largeGemBag = 13;
inline constexpr int mountStone = 14;
inline constexpr int skillBook = 15;
inline constexpr int blessingOil = 16;
// With as much blessing oil, a high blessing.
inline constexpr int luckyCharm = 17;
// Counted towards the VIP level, not kept in the bag.
inline constexpr int vipPoints = 18;
// Opens a gem socket, or gives an empty one another colour.
inline constexpr int copperHammer = 41;
inline constexpr int redSuitStone = 51;
inline constexpr int yellowSuitStone = 52;
inline constexpr int blueSuitStone = 53;
inline constexpr int medalToken = 54;
inline constexpr int medalFragment = 55;
inline constexpr int ore = 56;
inline constexpr std::array forgingMaterials{61, 62, 63};

constexpr int gem(int colour, int level) {
    return colour * 100 + level;
}
inline constexpr int gemColours = 6;
inline constexpr int gemLevels = 8;
constexpr int gemColour(int itemid) {
    return itemid / 100;
}
constexpr bool isGem(int itemid) {
    const int level = itemid % 100;
    return gemColour(itemid) >= 1 && gemColour(itemid) <= gemColours && level >= 1 && level <= gemLevels;
}
} // namespace ItemId

namespace JobId {
// A piece that every job may wear, or a player who has no character yet.
inline constexpr int any = 0;
inline constexpr int warrior = 1;
inline constexpr int leader = 2;
inline constexpr int mage = 3;
inline constexpr std::array all{warrior, leader, mage};

constexpr bool isValid(int job) {
    return job >= warrior && job <= mage;
}
} // namespace JobId

// The four medal slots of a mercenary.
namespace MedalSlot {
inline constexpr std::array all{1, 2, 3, 4};
constexpr bool isValid(int slot) {
    return slot >= all.front() && slot <= all.back();
}
} // namespace MedalSlot

namespace Sex {
inline constexpr int male = 1;
inline constexpr int female = 2;
} // namespace Sex

// The `star` of a piece.
namespace Quality {
inline constexpr int white = 0;
inline constexpr int green = 1;
inline constexpr int blue = 2;
inline constexpr int purple = 3;
inline constexpr int orange = 4;
// Only a colour: no piece has this quality.
inline constexpr int artifact = 5;
} // namespace Quality

// The `etype` of a piece.
namespace EquipType {
inline constexpr int weapon = 1;
inline constexpr int helmet = 2;
inline constexpr int belt = 3;
inline constexpr int boots = 4;
inline constexpr int necklace = 5;
inline constexpr int bracer = 6;
inline constexpr int ring = 7;
inline constexpr int clothes = 8;
inline constexpr std::array all{weapon, helmet, belt, boots, necklace, bracer, ring, clothes};
} // namespace EquipType

// Where a hero or a mercenary wears a piece. Slots 1 to 8 have the number of their type.
namespace WearSlot {
inline constexpr int secondBracer = 9;
inline constexpr int secondRing = 10;
inline constexpr std::array all{1, 2, 3, 4, 5, 6, 7, 8, secondBracer, secondRing};
inline constexpr std::array ofSuit{EquipType::weapon, EquipType::helmet, EquipType::belt, EquipType::boots,
                                   EquipType::clothes};
} // namespace WearSlot

// Both are the same slot for a type that has only one.
struct SlotPair {
    int first = 0;
    int second = 0;

    constexpr bool hasTwo() const { return first != second; }
    bool operator==(const SlotPair&) const = default;
};

constexpr SlotPair slotsOfType(int etype) {
    if (etype == EquipType::bracer)
        return {etype, WearSlot::secondBracer};
    if (etype == EquipType::ring)
        return {etype, WearSlot::secondRing};
    return {etype, etype};
}

constexpr int typeOfSlot(int slot) {
    if (slot == WearSlot::secondBracer)
        return EquipType::bracer;
    return slot == WearSlot::secondRing ? EquipType::ring : slot;
}

// 1 for the first slot of a type, 2 for the second: the hero's `euser`, a mercenary's `euser2`.
constexpr int euserOfSlot(int slot) {
    return slot == typeOfSlot(slot) ? 1 : 2;
}

// The `mtype` of a mail.
enum class MailKind {
    reward = 0, // or a notice, when nothing is attached
    teamBattle = 1,
    title = 2,
    fromFriend = 3,
    generalsChallenge = 4,
    throneContest = 5,
};

} // namespace kestrel
