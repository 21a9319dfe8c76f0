/*
 * Defines how attributes are held: a table from id to value, the functions that fill it from
 * texts, and names for the ids. The ids are plain ints, so an id read from a text indexes the
 * table directly, whether or not it has a name here. Flat values, ratings and the rates derived
 * from them have separate ids and can stand side by side in one table. A constant added here must
 * also be entered in `all` and the array's length raised, or the panel's list lacks it.
 */
#pragma once

#include "model/ZeroMap.h"

#include <array>
#include <string_view>

namespace kestrel {

// A RATE is held in 1/10000.
enum class PropsType { ERROR = 0, VALUE = 1, RATE = 2 };

// Attribute id to value.
using PropTable = ZeroMap<int, double>;

// Reads a text such as "10|120,11|240". The values of a repeated id add up; no id is skipped.
PropTable parseProps(std::string_view text);
// Adds to what the target already holds, so several texts can be summed into one table. A target
// with 5 under id 10 holds 125 there after "10|120,11|240". Passing the same text twice counts it
// twice.
void equipPropsToTable(PropTable& target, std::string_view text);
// The same, but a repeated id keeps its last value.
PropTable parsePropsKeepingLast(std::string_view text);

namespace Props {

// Base attributes. CC stands for critical hit.
inline constexpr int MAX_HP = 26;
inline constexpr int MAX_MP = 27;
// Each kind of damage is a range given by two ids, 10 and 11 here, 50 and 51 for magic. The text
// "10|120,11|240" therefore means physical damage from 120 to 240.
inline constexpr int MIN_PHYSIC_DMG = 10;
inline constexpr int MAX_PHYSIC_DMG = 11;
inline constexpr int MIN_MAGIC_DMG = 50;
inline constexpr int MAX_MAGIC_DMG = 51;
// The two defences are not neighbours, 6 and 31, so take them by name and not by counting on from
// one to the other.
inline constexpr int MAGIC_DEF = 6;
inline constexpr int PHYSIC_DEF = 31;
// A rating. The rate derived from it is kept under DODGE_RATE, so the two never add up by
// accident.
inline constexpr int DODGE_LEVEL = 8;
inline constexpr int CC_LEVEL = 12;

// Carried by artifacts.
inline constexpr int EXTRA_CC_DMG_RATE = 13;
inline constexpr int DMG_INC_RATE = 14;
inline constexpr int HP_REGEN_RATE = 25;
inline constexpr int EXP_INC_RATE = 28;
inline constexpr int GOLD_INC_RATE = 29;
inline constexpr int MAGIC_FIND_RATE = 30;
// Has its own id beside PHYSIC_DEF, which keeps the increase apart from the value it applies to.
inline constexpr int PHYSIC_DEF_INC_RATE = 33;
inline constexpr int MAGIC_DEF_INC_RATE = 34;
inline constexpr int DODGE_INC_RATE = 36;
inline constexpr int CC_INC_RATE = 38;
inline constexpr int HP_INC_RATE = 39;
inline constexpr int MP_INC_RATE = 40;
// Each id from here to WEAK has a counterpart among the derived ids below, such as STUN 56 and
// STUN_RATE 1008. Reading one for the other takes a rating for a rate.
inline constexpr int PHYSIC_DEF_REDUCE = 46;
inline constexpr int MAGIC_DEF_REDUCE = 47;
inline constexpr int DRAIN_HP = 52;
inline constexpr int REF_DAMAGE = 53;
inline constexpr int CALM = 54;
inline constexpr int MANA_BURN = 55;
inline constexpr int STUN = 56;
inline constexpr int WEAK = 57;

// Given by a suit.
inline constexpr int SET_LUCKY_RATE = 501;

// Given by medal auras.
inline constexpr int PHYSIC_DMG = 58;
inline constexpr int MAGIC_DMG = 59;
inline constexpr int PHYSIC_DMG_RATE = 60;
inline constexpr int MAGIC_DMG_RATE = 61;
// Another id than EXTRA_CC_DMG_RATE, which artifacts carry: a look at only one of them misses the
// other source.
inline constexpr int CC_DMG_RATE = 62;

// Derived from the ratings above and the level.
inline constexpr int CC_RATE = 1001;
inline constexpr int DODGE_RATE = 1002;
inline constexpr int PHYSIC_DMG_REDUCE_RATE = 1003;
inline constexpr int MAGIC_DMG_REDUCE_RATE = 1004;
inline constexpr int PHYSIC_DEF_REDUCE_RATE = 1005;
inline constexpr int MAGIC_DEF_REDUCE_RATE = 1006;
inline constexpr int MANA_BURN_RATE = 1007;
inline constexpr int STUN_RATE = 1008;
inline constexpr int WEAK_RATE = 1009;
// This id and the two after it lie outside the block from 1001 to 1009, so a test for ids above
// 1000 does not find every derived attribute.
inline constexpr int DRAIN_HP_RATE = 17;
inline constexpr int CALM_RATE = 21;
inline constexpr int REF_DMG_RATE = 24;

// What a panel holds. The server's texts carry other ids too.
inline constexpr std::array<int, 48> all{MAX_HP,
                                         MAX_MP,
                                         MIN_PHYSIC_DMG,
                                         MAX_PHYSIC_DMG,
                                         MIN_MAGIC_DMG,
                                         MAX_MAGIC_DMG,
                                         MAGIC_DEF,
                                         PHYSIC_DEF,
                                         DODGE_LEVEL,
                                         CC_LEVEL,
                                         EXTRA_CC_DMG_RATE,
                                         DMG_INC_RATE,
                                         HP_REGEN_RATE,
                                         EXP_INC_RATE,
                                         GOLD_INC_RATE,
                                         MAGIC_FIND_RATE,
                                         PHYSIC_DEF_INC_RATE,
                                         MAGIC_DEF_INC_RATE,
                                         DODGE_INC_RATE,
                                         CC_INC_RATE,
                                         HP_INC_RATE,
                                         MP_INC_RATE,
                                         PHYSIC_DEF_REDUCE,
                                         MAGIC_DEF_REDUCE,
                                         DRAIN_HP,
                                         REF_DAMAGE,
                                         CALM,
                                         MANA_BURN,
                                         STUN,
                                         WEAK,
                                         SET_LUCKY_RATE,
                                         PHYSIC_DMG,
                                         MAGIC_DMG,
                                         PHYSIC_DMG_RATE,
                                         MAGIC_DMG_RATE,
                                         CC_DMG_RATE,
                                         CC_RATE,
                                         DODGE_RATE,
                                         PHYSIC_DMG_REDUCE_RATE,
                                         MAGIC_DMG_REDUCE_RATE,
                                         PHYSIC_DEF_REDUCE_RATE,
                                         MAGIC_DEF_REDUCE_RATE,
                                         MANA_BURN_RATE,
                                         STUN_RATE,
                                         WEAK_RATE,
                                         DRAIN_HP_RATE,
                                         CALM_RATE,
                                         REF_DMG_RATE};

} // namespace Props
} // namespace kestrel
