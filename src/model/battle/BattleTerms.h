#pragma once

// The vocabulary of a fight. The numbers are those of the battle log and the game data.
namespace kestrel {

enum class BattleResult { lost = 0, win = 1, draw = 2, noResult = 3 };

enum Side { SIDE_PLAYER = 1, SIDE_ENEMY = 2 };

inline constexpr int mostUnitsASide = 10;

// A unit's number in a stage; `position` counts from 0.
constexpr int roleId(Side side, int position) {
    return side * mostUnitsASide + position;
}

enum class ActionType { ATTACK = 1, DO_BUFF = 2, RESIST_BUFF = 3, UPDATE_BUFF_STATE = 1001 };

enum class DamageType {
    NORMAL = 1,
    CRITICAL_HIT = 2,
    MISS = 3,
    HEAL_HP = 4,
    FIX_DAMAGE = 5,
    BUFF = 6,
    HEAL_MP = 7,
    MAGIC_SHILD = 8,
    DAMAGE_MP = 17,
    LUCKY_HIT = 22,
    LUCKY_AND_CRITICAL_HIT = 23,
};

// Whether a hit of this kind takes HP.
constexpr bool isRealDamage(DamageType type) {
    using enum DamageType;
    return type == NORMAL || type == CRITICAL_HIT || type == FIX_DAMAGE || type == LUCKY_HIT ||
           type == LUCKY_AND_CRITICAL_HIT;
}

// The nature of a buff.
enum class BuffType1 { GOOD = 1, BAD = 2, NORMAL = 3 };

// The working of a buff.
enum class BuffType2 {
    ENHANCE = 1,
    DAMAGE_HP = 2,
    DAMAGE_MP = 3,
    HEAL_HP = 4,
    HEAL_MP = 5,
    CANT_FIGHT = 6,
    SILENCE = 7,
    CHAOS = 8,
    DRAIN_HP = 9,
    FREZE_ATTACKER = 10,
};

enum class SkillTarget {
    MIN_HP_OF_US = 10,
    ME = 11,
    WE = 12,
    MIN_MP_OF_US = 13,
    ENEMY_1 = 21,
    ENEMY_3 = 22,
    ENEMY_2_TIMES = 23,
    ENEMY_2 = 24,
};

constexpr bool isSingleAttack(SkillTarget target) {
    using enum SkillTarget;
    return target == MIN_HP_OF_US || target == ME || target == MIN_MP_OF_US || target == ENEMY_1;
}

constexpr bool isMultiAttack(SkillTarget target) {
    using enum SkillTarget;
    return target == WE || target == ENEMY_3 || target == ENEMY_2;
}

constexpr bool isMultiTimesAttack(SkillTarget target) {
    return target == SkillTarget::ENEMY_2_TIMES;
}

constexpr bool isNormalAttack(int skillId) {
    return skillId == 1 || skillId == 11 || skillId == 12;
}

} // namespace kestrel
