/*
 * Computes what a mount's next step adds to the hero, and reads the reply to an attempt at that
 * step. nextMountGains takes the whole-stage gains from stageGains, cuts them to one star's share
 * with stepShare, then raises them with boostOf. The star count and the run interval depend on the
 * mount's record or stage alone.
 */
#include "model/MountSteps.h"

#include "core/Value.h"
#include "model/ConfigData.h"

#include <algorithm>
#include <cmath>

namespace kestrel {
namespace {

constexpr int stepsOfShortRuns = 4;
constexpr double slowestRunInterval = 0.5;

// A stage's weight in every gain.
double stageWeight(double stage) {
    return (0.15 * stage * stage * stage + 3 * stage * stage + 20) / 400;
}

// Whole-stage gains from a stage to the next, before the equipment's boosts.
struct StageGains {
    double maxHp, maxMp, defence, attack;
};

// Each gain is the difference between a curve at the next stage and at this one, rounded down only
// after subtracting.
StageGains stageGains(int playerLevel, int stage) {
    const double u = playerLevel, from = stage, to = stage + 1;
    const auto hp = [u](double x) {
        return 4 * (u + 3) * (u + 3) * 7 / 10 * stageWeight(x) * 10 / 7 + 400 * x;
    };
    const auto mp = [u](double x) { return 28 * (u + 1) * stageWeight(x) * 10 / 7; };
    const auto defence = [u](double x) { return (u + 1) * (u + 1) * 7 / 20 * stageWeight(x) * 10 / 7; };
    const auto attack = [u](double x) {
        return (u + 7) * (u + 7) * 7 / 100 * 1.6 * stageWeight(x) * 10 / 7 + 10 * x;
    };
    return {std::floor(hp(to) - hp(from)), std::floor(mp(to) - mp(from)),
            std::floor(defence(to) - defence(from)), std::floor(attack(to) - attack(from))};
}

// The share of a stage's gain that the step out of the star carries; the steps of a stage add up to all of
// it.
double stepShare(double gain, int stage, int star) {
    // Without stars, the single step carries the whole gain.
    if (stage < firstStarredMountStage)
        return gain;
    // At stage 3, m is 2, and the steps out of stars 0 and 1 carry 3/8 and 5/8 of the gain. Each
    // share is the rise of s * (s + m), which reaches 2 * m * m at s = m.
    const double m = stage - 1, s = star;
    if (s < m)
        return gain * ((s + 1) * ((s + 1) + m) - s * (s + m)) / (2 * m * m);
    return gain - gain * s * (s + m) / (2 * m * m);
}

double boostOf(const ConfigData& cfg, const PropTable& equipProps, int attribute) {
    double rate = 0;
    // Rates are in 1/10000 and add up before they apply: two of 250 give a factor of 1.05.
    for (const int enhancer : cfg.getPropEnhanceTable(attribute))
        rate += equipProps.get(enhancer);
    return 1 + rate / 10000;
}

} // namespace

MountStars mountStars(const MountRecord& mount) {
    // The last stage lights all its stars whatever the record's star says.
    if (mount.hlv >= lastMountStage) {
        const int all = lastMountStage - 2;
        return {all, all};
    }
    if (mount.hlv < firstStarredMountStage)
        return {};
    const int shown = mount.hlv - 2;
    // A star outside the range is clamped: stage 5 shows 3 stars, so a star of 7 lights 3.
    return {shown, std::clamp(mount.star, 0, shown)};
}

double mountRunInterval(int stage) {
    if (stage <= stepsOfShortRuns)
        return slowestRunInterval;
    // Meets the constant above at stage 4, where 6 / 12 is 0.5, and falls to a third of a second
    // at stage 10.
    return 6.0 / (stage + 8);
}

MountGains nextMountGains(const ConfigData& cfg, int playerLevel, const MountRecord& mount,
                          const PropTable& equipProps) {
    if (mount.hlv < 1 || mount.hlv >= lastMountStage)
        return {};
    const StageGains stage = stageGains(playerLevel, mount.hlv);
    const auto gain = [&](double whole, int attribute) {
        // The share becomes whole before the boost and the product becomes whole again; merging
        // the two conversions could change the result.
        return toWhole(static_cast<double>(toWhole(stepShare(whole, mount.hlv, mount.star))) *
                       boostOf(cfg, equipProps, attribute));
    };
    return {.maxHp = gain(stage.maxHp, Props::MAX_HP),
            .maxMp = gain(stage.maxMp, Props::MAX_MP),
            .physicDef = gain(stage.defence, Props::PHYSIC_DEF),
            .magicDef = gain(stage.defence, Props::MAGIC_DEF),
            .physicAttack = gain(stage.attack, Props::MIN_PHYSIC_DMG),
            .magicAttack = gain(stage.attack, Props::MIN_MAGIC_DMG)};
}

std::optional<MountAttempt> MountAttempt::from(const Value& reply) {
    if (!reply.succeeded())
        return std::nullopt;
    MountAttempt attempt;
    switch (reply[2].integer()) {
    case static_cast<int>(Outcome::advanced):
        attempt.outcome = Outcome::advanced;
        attempt.stage = reply[3].integer();
        attempt.horseep = reply[4].text();
        attempt.diamondsSpent = reply[5].whole();
        attempt.stonesSpent = reply[6].whole();
        attempt.star = reply[7].integer();
        attempt.stonesReturned = reply[8].whole();
        return attempt;
    // This layout has luck where the other has the stage, and no horseep, so the later values sit
    // one index lower. Fields of the other outcome keep their defaults.
    case static_cast<int>(Outcome::blessed):
        attempt.outcome = Outcome::blessed;
        attempt.luck = reply[3].integer();
        attempt.diamondsSpent = reply[4].whole();
        attempt.stonesSpent = reply[5].whole();
        attempt.star = reply[6].integer();
        return attempt;
    default:
        return std::nullopt;
    }
}

} // namespace kestrel
