/*
 * Adds up attribute tables by id and turns the sum into the figures of a panel. getPanelProps runs
 * three steps whose order matters: sumAllProps adds the sources, boostFactor raises each sum by
 * its enhancers, and deriveRates computes rates from the raised ratings. The mount functions share
 * the boost step but derive no rates.
 */
#include "model/UserProps.h"

#include "model/ConfigData.h"

namespace kestrel::UserProps {
namespace {

using namespace Props;

// The amount of a rate that stands for the whole, so a stored 2500 is a quarter.
constexpr double wholeRate = 10000;

struct AttackGrowth {
    double physical = 0;
    double magic = 0;
};

AttackGrowth dmgIncreasePerLv(int job) {
    constexpr std::array<AttackGrowth, 3> byJob{{{3, 1}, {2, 2}, {1, 3}}};
    // Jobs count from 1; an invalid one gets no growth and so no base damage.
    return JobId::isValid(job) ? byJob[job - 1] : AttackGrowth{};
}

// Boosts of all enhancers and sources are added before they are applied, not compounded: 1000 and
// 500 give 1 + 1500 / 10000 = 1.15.
double boostFactor(const ConfigData& cfg, int id, Sources boosts) {
    double rate = 0;
    for (const int enhancer : cfg.getPropEnhanceTable(id))
        for (const Source& source : boosts)
            rate += source.table.get(enhancer);
    return 1 + rate / wholeRate;
}

void deriveRates(const ConfigData& cfg, int level, PropTable& panel) {
    const auto derive = [&](int id, double part, double whole) {
        const double scale = cfg.getPropType(id) == PropsType::RATE ? wholeRate : 1;
        // A zero denominator yields 0 instead of a division by zero, as with a rating of -100 in
        // the last loop.
        panel[id] = whole == 0 ? 0 : part / whole * scale;
    };
    const double foe = level + 2.0;
    // The defence that halves damage: at level 8 foe is 10 and this is 50, so a defence of 50
    // gives 50 / 100.
    const double halvingDefence = foe * foe / 2;
    derive(PHYSIC_DMG_REDUCE_RATE, panel[PHYSIC_DEF], panel[PHYSIC_DEF] + halvingDefence);
    derive(MAGIC_DMG_REDUCE_RATE, panel[MAGIC_DEF], panel[MAGIC_DEF] + halvingDefence);
    // At level 8 a rating of 350 gives 700 / 1400, a half; growing ratings approach two thirds.
    derive(CC_RATE, 2 * panel[CC_LEVEL], 3 * panel[CC_LEVEL] + 7 * foe * foe / 2);
    // At level 8 a rating of 200 gives 200 / 600, a third; growing ratings approach a half.
    derive(DODGE_RATE, panel[DODGE_LEVEL], 2 * panel[DODGE_LEVEL] + 8 * foe * foe / 4);

    constexpr std::pair<int, int> rateOfRating[] = {
        {PHYSIC_DEF_REDUCE_RATE, PHYSIC_DEF_REDUCE},
        {MAGIC_DEF_REDUCE_RATE, MAGIC_DEF_REDUCE},
        {DRAIN_HP_RATE, DRAIN_HP},
        {REF_DMG_RATE, REF_DAMAGE},
        {CALM_RATE, CALM},
        {MANA_BURN_RATE, MANA_BURN},
        {STUN_RATE, STUN},
        {WEAK_RATE, WEAK},
    };
    // These do not depend on the level: a rating of 100 gives a half, 300 gives three quarters.
    for (const auto& [rate, rating] : rateOfRating)
        derive(rate, panel[rating], panel[rating] + 100);
}

} // namespace

PropTable getBaseProps(int job, int level) {
    const AttackGrowth growth = dmgIncreasePerLv(job);
    // Minimum and maximum damage start out equal. At level 10 the first job has 3 * 11 = 33
    // physical and 11 magic.
    const double physical = growth.physical * (level + 1.0);
    const double magic = growth.magic * (level + 1.0);
    return {{MAX_HP, 10.0 * level + 90}, {MAX_MP, 150 + 2.0 * level}, {MIN_PHYSIC_DMG, physical},
            {MAX_PHYSIC_DMG, physical},  {MIN_MAGIC_DMG, magic},      {MAX_MAGIC_DMG, magic}};
}

void sumAllProps(PropTable& output, Sources sources) {
    for (const int id : all)
        for (const Source& source : sources)
            output[id] += source.table.get(id);
    // Assigned, not added, so whatever the sources hold under CC_DMG_RATE is dropped. It must
    // follow the loop, which completes EXTRA_CC_DMG_RATE.
    output[CC_DMG_RATE] = ConfigData::getBaseCCDmg() + output.get(EXTRA_CC_DMG_RATE);
}

PropTable getPanelProps(const ConfigData& cfg, int level, Sources sources) {
    PropTable panel;
    sumAllProps(panel, sources);
    for (const int id : all)
        panel[id] *= boostFactor(cfg, id, {panel});
    deriveRates(cfg, level, panel);
    return panel;
}

PropTable HorseProps(std::string_view horseep) {
    return parsePropsKeepingLast(horseep);
}

PropTable HorseProps(const ConfigData& cfg, std::string_view horseep, const PropTable& equipProps,
                     const PropTable& aura) {
    PropTable mount = HorseProps(horseep);
    // The boosts come from the equipment and the aura; the mount's own enhancers do not raise it
    // here.
    for (const int id : all)
        mount[id] *= boostFactor(cfg, id, {equipProps, aura});
    return mount;
}

PropTable getHorseProps(const PropTable& table) {
    PropTable copy;
    // get reads an absent id as 0, so the copy gains an entry for it.
    for (const int id : all)
        copy[id] = table.get(id);
    return copy;
}

std::span<const int> getBasePropsIds() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array ids{MAX_HP,        MAX_MP,     MIN_PHYSIC_DMG, MAX_PHYSIC_DMG, MIN_MAGIC_DMG,
                                    MAX_MAGIC_DMG, PHYSIC_DEF, MAGIC_DEF,      CC_LEVEL,       DODGE_LEVEL};
    return ids;
}

std::span<const int> getGodPropsIds() {
    static constexpr std::array ids{EXTRA_CC_DMG_RATE,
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
                                    PHYSIC_DEF_REDUCE,
                                    MAGIC_DEF_REDUCE,
                                    MP_INC_RATE,
                                    DRAIN_HP,
                                    REF_DAMAGE,
                                    CALM,
                                    MANA_BURN,
                                    STUN,
                                    WEAK,
                                    PHYSIC_DMG_RATE,
                                    MAGIC_DMG_RATE};
    return ids;
}

} // namespace kestrel::UserProps
