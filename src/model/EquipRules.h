#pragma once

#include "model/Records.h"

#include <map>
#include <span>

// Scores, prices and comparisons of equipment. The results are those of doubles computed in the order
// written, which here and there differ by one from exact arithmetic; the server expects them so.
namespace kestrel {

struct ConfigData;

// Slot to the eid worn there; 0 or absent is empty.
using WornSlots = ZeroMap<int, Whole>;

// Rounded up to a multiple of 5.
Whole equipLevelStep(int level);
// The same, but at least 5.
Whole shownEquipLevel(int level);
// Rounded down to a multiple of 5, but at least 1: level 33 is 30, levels 1 to 4 are 1.
int equipLevelRoundedDown(int level);
// Nobody wears a piece more than ten levels above their own.
bool isWearableAt(const EquipRecord& piece, int wearerLevel);

Whole equipBaseScore(int etype, int level, bool isSuit);
Whole equipUpScore(int etype, int level, bool isSuit, int uplv);

// Whether `a` is better than `b`. Either may be null; anything beats an empty slot.
bool equipCompare(const ConfigData& cfg, const EquipRecord* a, const EquipRecord* b);

struct EquipUpInfo {
    Whole stones = 0;
    int percent = 0; // what the main attribute gains
};

// The strengthening from `uplv` to the next level. Quality changes neither this nor getRealPvalue.
EquipUpInfo getEquipUpInfo(int uplv, int equipLevel, int etype);
// A main attribute's value at a strengthening level.
Whole getRealPvalue(double base, int uplv);
// The lowest strengthening level over ten slots; 0 when one is empty.
int getEquipMinUpLvPvp(const std::map<int, EquipRecord>& pieceBySlot);

// The smelting points of a piece of that quality.
int getRonglianValue(int star);
// What one more suit activation costs in diamonds.
int suitActivationPrice(int boughtToday);

struct MedalBonus {
    Whole hp = 0;
    Whole mp = 0;
};

MedalBonus medalBonus(int medalLevel, int playerLevel);

std::optional<int> whichSlot(Whole eid, const WornSlots& slots);

// Ids joined by ",", as the commands take them.
std::string equipToString(std::span<const EquipRecord> pieces);
std::string pettostring(std::span<const MedalRecord> medals);

} // namespace kestrel
