/*
 * Reads and writes a mercenary's skill locks as text, and works out prices, caps and effects from
 * plain numbers. parseSkillLocks and skillLocksText mirror each other, and lockedSlots yields the
 * kind of count that skillRefreshPrice takes. No function keeps state between calls.
 */
#include "model/MercenaryGrowth.h"

#include "engine/base/Strings.h"
#include "model/ConfigData.h"

#include <algorithm>
#include <cmath>
#include <fmt/ranges.h>
#include <limits>

namespace kestrel {

std::string skillLockKey(Whole partnerid, int job) {
    return fmt::format("lock{}{}", partnerid, job);
}

SkillLocks parseSkillLocks(std::string_view stored) {
    const std::vector<std::string> pieces = split(stored, ',');
    SkillLocks locks{};
    // One bad piece also drops the locks already read, because every failure returns a fresh
    // all-zero array.
    if (pieces.size() != locks.size())
        return {};
    for (std::size_t slot = 0; slot < locks.size(); ++slot) {
        const std::optional<Whole> id = parseDigits(pieces[slot]);
        // Must come before the cast, which would narrow a larger number to some other id.
        if (!id || *id > std::numeric_limits<int>::max())
            return {};
        locks[slot] = static_cast<int>(*id);
    }
    return locks;
}

std::string skillLocksText(const SkillLocks& locks) {
    return fmt::format("{}", fmt::join(locks, ","));
}

int lockedSlots(const SkillLocks& locks) {
    return static_cast<int>(std::ranges::count_if(locks, [](int id) { return id != 0; }));
}

bool isFreeSkillRefresh(int refreshesToday) {
    return refreshesToday <= freeSkillRefreshes;
}

Whole skillRefreshPrice(int refreshesToday, int locked) {
    constexpr Whole basePerStep = 10;
    if (isFreeSkillRefresh(refreshesToday))
        return 0;
    // The free check above keeps the root's argument at 1 or more. A count of 12 gives sqrt(9) = 3
    // steps: 30 diamonds, or 90 with two slots locked.
    const auto steps =
        static_cast<Whole>(std::sqrt(static_cast<double>(refreshesToday - freeSkillRefreshes)));
    return steps * basePerStep * (1 + locked);
}

std::vector<const SkillRow*> firstLevelSkills(const ConfigData& cfg, int job) {
    constexpr int jobDigits = 10000;
    std::vector<const SkillRow*> skills;
    // A sid of 20031 passes for job 2: 20031 / 10000 is 2 and the last digit is 1.
    for (const SkillRow& skill : cfg.cfg_skill)
        if (skill.sid / jobDigits == job && skill.sid % 10 == 1)
            skills.push_back(&skill);
    std::ranges::stable_sort(skills, {}, &SkillRow::slv);
    return skills;
}

double specializationCap(int level) {
    constexpr int levelsPerStep = 5;
    constexpr double step = 0.1;
    // Integer division: level 12 makes 2 steps, so the cap is 0.3.
    const int wholeSteps = level / levelsPerStep;
    return static_cast<double>(wholeSteps) * step + step;
}

Whole trainingGold(int level) {
    constexpr int levelsPerStep = 5;
    constexpr Whole goldPerStep = 5000;
    return level / levelsPerStep * goldPerStep;
}

Whole trainingDiamonds(int locked) {
    return diamondsPerLockedValue * locked;
}

Specialization specializationEffects(const Specialization& growth, int level) {
    constexpr std::array perHundredPoints{100.0, 150.0, 100.0, 1000.0};
    constexpr double magicPerLevel = 20;
    Specialization effects{};
    for (std::size_t value = 0; value < perHundredPoints.size(); ++value)
        effects[value] = perHundredPoints[value] * growth[value];
    // The table covers only the first four values; magic also scales with level, so 0.5 at level
    // 30 gives 300.
    effects.back() = static_cast<double>(toWhole(level * magicPerLevel * growth.back()));
    return effects;
}

} // namespace kestrel
