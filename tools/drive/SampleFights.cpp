/*
 * Makes up random fighters and wraps finished fights as battle replies. hero and monster choose
 * who the fighter is, and trained then gives it gear, a panel and skills. The random choices all
 * come from the Random passed in, so adding or reordering draws changes the fighters that a seed
 * yields.
 */
#include "tools/drive/SampleFights.h"

#include "engine/base/Random.h"
#include "model/ConfigData.h"
#include "model/UserProps.h"
#include "model/battle/RoleAnimationConfig.h"
#include "server/fight/BattleRecord.h"

namespace kestrel::SampleFights {
namespace {

constexpr int monsterSkillFamily = 4;
constexpr int skillsKnown = 3;

server::Fighter trained(server::Fighter fighter, const ConfigData& config, Random& random) {
    using namespace Props;
    const double level = fighter.lv;
    PropTable gear{{MAX_PHYSIC_DMG, level}, {MAX_MAGIC_DMG, level}, {SET_LUCKY_RATE, 800}};
    // Each rating lies between 0 and half the level squared: at level 60, up to 1800.
    for (const int rating : {CC_LEVEL, DODGE_LEVEL, PHYSIC_DEF, MAGIC_DEF})
        gear[rating] = random.real(0, level * level / 2);
    const int artifact[] = {DRAIN_HP, REF_DAMAGE, CALM, MANA_BURN, STUN, WEAK};
    gear[random.pick(artifact)] = 20;
    gear[HP_REGEN_RATE] = random.chance(0.2) ? 300 : 0;
    // A job of 0 marks a monster. It is raised to the warrior's for the base properties only;
    // fighter.job stays 0 and still selects the monster skills below.
    const PropTable base = UserProps::getBaseProps(std::max(fighter.job, JobId::warrior), fighter.lv);
    fighter.panel = UserProps::getPanelProps(config, fighter.lv, {base, gear});

    std::vector<int> skills;
    // The family is the skill id without its last four digits: 40012 / 10000 = 4, a monster skill.
    for (const SkillRow& skill : config.cfg_skill)
        if (skill.sid / 10000 == (fighter.job == 0 ? monsterSkillFamily : fighter.job))
            skills.push_back(skill.sid);
    // The list does not shrink between picks, so a fighter may hold the same skill twice.
    for (int known = 0; known < skillsKnown; ++known)
        fighter.skills.push_back(random.pick(skills));
    return fighter;
}

} // namespace

server::Fighter hero(const ConfigData& config, Random& random, int level, int horse) {
    constexpr const char* names[] = {"Rowan", "Isolde", "Wren", "Alder", "Brand", "Marigold", "Corvin"};
    const int job = random.pick(JobId::all);
    const int sex = random.between(Sex::male, Sex::female);
    const int picture = RoleAnimationConfig::getHeroAniIndex(job, sex).value();
    return trained({.name = random.pick(names),
                    .job = job,
                    .sex = sex,
                    .lv = level,
                    .picindex = picture,
                    .horse = horse},
                   config, random);
}

server::Fighter monster(const ConfigData& config, Random& random, int level) {
    // Any id from 1 to the highest PvE map may be drawn, so each needs a row in cfg_map.
    const MapRow& map = config.cfg_map.at(random.between(1, config.getMaxPveMapId()));
    server::Fighter fighter = trained({.name = map.mon1, .lv = level, .picindex = map.pic1}, config, random);
    // This must follow trained, which replaces the whole panel and would undo it.
    fighter.panel[Props::MAX_MP] = 0;
    return fighter;
}

server::Team riders(const ConfigData& config, Random& random) {
    server::Team team(5);
    for (server::Fighter& rider : team)
        rider =
            hero(config, random, random.between(55, 65), random.between(1, RoleAnimationConfig::mountCount));
    return team;
}

BattleReply reply(BattleType type, const std::vector<server::FightOutcome>& stages) {
    // Exactly one outcome makes a single-stage record; any other number, even none, takes the
    // multi-stage form.
    const Json record = stages.size() == 1
                            ? server::singleStageRecord(commandName(type), stages.front(), {}, 1)
                            : server::multiStageRecord(commandName(type), stages, {}, 1);
    return {Value(Json::Array{ServerBattleState::REST, record}), type};
}

} // namespace kestrel::SampleFights
