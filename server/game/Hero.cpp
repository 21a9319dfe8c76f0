/*
 * Builds a new hero, unlocks what its level allows and computes its panel, its power and the
 * record the client gets. createHero sets job and sex and then runs unlockForLevel, which does
 * nothing for a character without a job. Power is computed afresh from the panel on each call, and
 * the panel draws on job, level, worn pieces, mount and medal aura. Skills go by a number made
 * from the job, and by a row id that adds the level reached.
 */
#include "server/game/Hero.h"

#include "model/UserProps.h"
#include "server/game/Accounts.h"
#include "server/game/Equipment.h"
#include "server/game/Mercenaries.h"
#include "server/game/Titles.h"

#include <algorithm>

namespace kestrel::server {
namespace {

constexpr int skillsPerJob = 10;
constexpr int mostSkillSlots = 6;
constexpr int veteranLevel = 30;

constexpr std::array maleNames{"Aldric", "Bram", "Corin", "Doran", "Edric", "Falk", "Garen", "Hale"};
constexpr std::array femaleNames{"Aria", "Brynn", "Cora", "Elara", "Freya", "Isolde", "Lyra", "Mira"};

// The name is picked once, and numbers are tried until claimName accepts one: with Bram taken,
// Bram2 comes next, then Bram3.
void nameHero(Call& call) {
    const std::string name = call.random.pick(call.player.sex == Sex::male ? maleNames : femaleNames);
    int number = 1;
    while (!claimName(call, call.player, number == 1 ? name : name + std::to_string(number)))
        ++number;
}

double averageOf(const PropTable& panel, int least, int most) {
    return (panel.get(least) + panel.get(most)) / 2;
}

} // namespace

void createHero(Call& call, int job, int sex) {
    Player& player = call.player;
    // Job and sex come first: nameHero picks its list by the sex, and unlockForLevel returns at
    // once while the job is 0.
    player.ujob = job;
    player.sex = sex;
    if (player.uname.empty())
        nameHero(call);
    unlockForLevel(call);
}

void unlockForLevel(Call& call) {
    Player& player = call.player;
    if (player.ujob == 0)
        return;
    for (const int number : skillNumbers(player.ujob)) {
        // For a skill not learnt yet, skillId gives the row of level 1, so its slv is the level at
        // which the skill opens.
        if (call.tables.cfg_skill.at(skillId(player, number)).slv > player.ulv)
            continue;
        // try_emplace leaves a learnt skill's progress alone, so this can run again at any level.
        // Only a new skill is put in a free slot, which leaves an existing line-up as it is.
        const bool isNew = player.skills.try_emplace(number).second;
        if (isNew && std::ssize(player.idleSkills) < skillSlots(player.ulv))
            player.idleSkills.push_back(number);
    }
    if (player.ulv >= ConfigData::cfg_playlv.partner)
        hireMercenaries(player);
    if (player.ulv >= veteranLevel)
        earnTitle(call, Title::veteran);
}

PropTable heroPanel(const ConfigData& tables, const Player& player) {
    return UserProps::getPanelProps(tables, player.ulv,
                                    {UserProps::getBaseProps(player.ujob, player.ulv),
                                     wornProps(tables, player, theHero),
                                     UserProps::HorseProps(mountOf(tables, player).horseep),
                                     medalAuraProps(tables, player, player.partnerid)});
}

Whole heroPower(const ConfigData& tables, const Player& player) {
    if (player.ujob != 0)
        return powerOf(heroPanel(tables, player));
    // The client keeps this record past the creation of the hero, so it has the least that any job starts
    // with.
    return powerOf(UserProps::getBaseProps(JobId::leader, player.ulv));
}

Whole powerOf(const PropTable& panel) {
    const double physical =
        averageOf(panel, Props::MIN_PHYSIC_DMG, Props::MAX_PHYSIC_DMG) + panel.get(Props::PHYSIC_DMG);
    const double magic =
        averageOf(panel, Props::MIN_MAGIC_DMG, Props::MAX_MAGIC_DMG) + panel.get(Props::MAGIC_DMG);
    // With 50 physical, 10 magic, 500 HP and 100 MP this is 300 + 10 + 500 + 10 = 820.
    double power = 6 * std::max(physical, magic) + std::min(physical, magic) + panel.get(Props::MAX_HP) +
                   panel.get(Props::MAX_MP) / 10;
    for (const int rating : {Props::PHYSIC_DEF, Props::MAGIC_DEF, Props::CC_LEVEL, Props::DODGE_LEVEL})
        power += 1.5 * panel.get(rating);

    // A rate, in 1/10000, adds a quarter of itself.
    double rates = 0;
    // The rates are summed before they are applied, so they do not compound: 4000 in total, or
    // 40%, raises the power by 10%.
    for (const int rate :
         {Props::EXTRA_CC_DMG_RATE, Props::HP_REGEN_RATE, Props::SET_LUCKY_RATE,
          Props::PHYSIC_DEF_REDUCE_RATE, Props::MAGIC_DEF_REDUCE_RATE, Props::DRAIN_HP_RATE,
          Props::REF_DMG_RATE, Props::CALM_RATE, Props::MANA_BURN_RATE, Props::STUN_RATE, Props::WEAK_RATE})
        rates += panel.get(rate);
    return toWhole(power * (1 + rates / 40000));
}

MountRecord mountOf(const ConfigData& tables, const Player& player) {
    MountRecord mount{.hlv = player.mountStage, .star = player.mountStar, .uluck = player.mountLuck};
    // The row is found by the record's own key, so the player's stage and star are filled in
    // before the lookup.
    const MountRow& row = tables.cfg_horse.at(mount.key());
    // The bonus is written as a property string, which heroPanel hands to HorseProps. One attack
    // value fills both kinds of damage, with half of it as the minimum, and defence also serves as
    // MP.
    mount.horseep = propString({{Props::MAX_HP, row.hp},
                                {Props::MAX_MP, row.defence},
                                {Props::MIN_PHYSIC_DMG, row.attack / 2},
                                {Props::MAX_PHYSIC_DMG, row.attack},
                                {Props::MIN_MAGIC_DMG, row.attack / 2},
                                {Props::MAX_MAGIC_DMG, row.attack},
                                {Props::PHYSIC_DEF, row.defence},
                                {Props::MAGIC_DEF, row.defence}});
    return mount;
}

// Levels 1 to 4 have one slot, level 5 has two, and from level 25 on there are six.
int skillSlots(int level) {
    return std::min(1 + level / 5, mostSkillSlots);
}

// Job 2 has the skills 201 to 210.
std::vector<int> skillNumbers(int job) {
    std::vector<int> numbers;
    for (int skill = 1; skill <= skillsPerJob; ++skill)
        numbers.push_back(job * 100 + skill);
    return numbers;
}

// Skill 201 at level 7 is row 20107, and 20101 while unlearnt. Two digits hold the level, so a
// level of 100 would run into the ids of skill 202.
int skillId(const Player& player, int number) {
    const auto learned = player.skills.find(number);
    return number * 100 + (learned == player.skills.end() ? 1 : learned->second.level);
}

std::vector<int> skillIds(const Player& player, const std::vector<int>& numbers) {
    std::vector<int> ids;
    for (const int number : numbers)
        ids.push_back(skillId(player, number));
    return ids;
}

Json playerRecord(const Call& call) {
    const Player& player = call.player;
    return Record{{"uid", player.uid},
                  {"uname", player.uname},
                  {"ujob", player.ujob},
                  {"sex", player.sex},
                  {"rename", player.rename},
                  {"nowchid", player.nowchid},
                  {"ulv", player.ulv},
                  {"uexp", player.uexp},
                  {"zhanli", heroPower(call.tables, player)},
                  {"ucoin", player.ucoin},
                  {"ug", player.ug},
                  {"s1", player.s1},
                  {"forgepoint", player.forgepoint},
                  {"vip", player.vip},
                  {"vippay", player.vippay},
                  {"bag", player.bag},
                  {"umid", player.umid},
                  {"nowmid", player.nowmid},
                  {"pvb", player.pvb},
                  {"pvbbuy", player.today.pvbbuy},
                  {"pvequick", player.today.pvequick},
                  {"buycoin", player.today.buycoin},
                  {"partnerskill", player.today.partnerskill},
                  {"guide", player.guide},
                  {"guideIndex", player.guideIndex},
                  {"guideIndex2", player.guideIndex2},
                  {"guideIndex3", player.guideIndex3},
                  {"sellstar2", player.sellstar2},
                  {"selljob", player.selljob},
                  {"showhpmp", player.showhpmp},
                  {"ts", call.now}};
}

} // namespace kestrel::server
