/*
 * Translates rows of the skill and buff tables into the rules that the fight works with.
 * Percentages become fractions, numeric codes become enums and flags become booleans, so the rest
 * of the fight needs no table units.
 */
#include "server/fight/Rules.h"

#include "model/ConfigData.h"

namespace kestrel::server {
namespace {

// 150 becomes 1.5; values above 100 or below 0 pass unchanged.
double share(int percent) {
    return percent / 100.0;
}

} // namespace

SkillRule SkillRule::read(const ConfigData& config, int id) {
    const SkillRow& row = config.cfg_skill.at(id);
    return {.id = id,
            .mp = row.mp,
            .target = static_cast<SkillTarget>(row.starget),
            .kind = static_cast<SkillKind>(row.kind),
            .power = share(row.power),
            .buff = row.buff,
            .buffChance = share(row.chance),
            .buffTurns = row.rounds,
            .buffsCaster = row.onself != 0,
            .leech = share(row.leech)};
}

BuffRule BuffRule::read(const ConfigData& config, int id) {
    const BuffRow& row = config.cfg_buff.at(id);
    return {.id = id,
            .nature = static_cast<BuffType1>(row.type1),
            .working = static_cast<BuffType2>(row.type2),
            .attributes = row.attrs,
            .strength = share(row.percent),
            .criticalDamage = share(row.critdmg),
            .grantsImmunity = row.immune != 0};
}

} // namespace kestrel::server
