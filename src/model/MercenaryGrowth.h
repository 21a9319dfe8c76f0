#pragma once

#include "core/Numbers.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The rules of a mercenary's six skills and its five specialisation values, which the client shows and the
// server charges.
namespace kestrel {

struct ConfigData;
struct SkillRow;

// Skills

inline constexpr int mercenarySkillSlots = 6;
// A slot may hold it in place of a skill of the job.
inline constexpr int plainAttackSkill = 11;

// For each slot, the skill locked in it, or 0.
using SkillLocks = std::array<int, mercenarySkillSlots>;

// The key of the device's store that keeps a mercenary's locks.
std::string skillLockKey(Whole partnerid, int job);
// Six decimal numbers joined by ","; anything else, an empty text included, is no lock at all.
SkillLocks parseSkillLocks(std::string_view stored);
std::string skillLocksText(const SkillLocks& locks);
int lockedSlots(const SkillLocks& locks);

// The first refreshes of a day are free, whatever is locked.
inline constexpr int freeSkillRefreshes = 3;
bool isFreeSkillRefresh(int refreshesToday);
// In diamonds; each locked slot adds the base price once more.
Whole skillRefreshPrice(int refreshesToday, int locked);

// The first level of every skill of the job, from the lowest player level that opens it.
std::vector<const SkillRow*> firstLevelSkills(const ConfigData& cfg, int job);

// Specialization

// Power, agility, intelligence, endurance and magic, in the order of the wire.
inline constexpr int specializations = 5;
using Specialization = std::array<double, specializations>;

// What no value exceeds at that player level.
double specializationCap(int level);
// The server rolls values in hundredths.
inline constexpr int specializationSteps = 100;

inline constexpr Whole diamondsPerLockedValue = 20;
Whole trainingGold(int level);
Whole trainingDiamonds(int locked);

// What the values give: armour, critical strike, magic resistance and hit points for every hundred points
// of the attribute, and the magic points at the mercenary's level.
Specialization specializationEffects(const Specialization& growth, int level);

} // namespace kestrel
