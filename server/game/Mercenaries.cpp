/*
 * Derives what a player's mercenaries are and can do from the player's record and the tables.
 * Mercenaries are stored by job, while commands and medals name them by partner id, so the lookups
 * translate between the two. Base values, worn equipment, medal bonuses and medal auras are
 * separate property tables, which the panel combines; the client record sends each of them beside
 * the power of the whole. Nothing computed here is stored, so a change of level or medals shows at
 * the next call.
 */
#include "server/game/Mercenaries.h"

#include "model/EquipRules.h"
#include "model/UserProps.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"

namespace kestrel::server {

// Searches the hired mercenaries instead of subtracting from the id, so an id whose job the player
// lacks is refused too.
int mercenaryJob(const Call& call, Whole partnerid) {
    for (const auto& [job, mercenary] : call.player.mercenaries)
        if (mercenaryId(job) == partnerid)
            return job;
    call.refuse("没有这名佣兵");
}

int fightingMercenaryJob(const Player& player) {
    for (const auto& [job, mercenary] : player.mercenaries)
        if (mercenaryId(job) == player.partnerid)
            return job;
    return 0;
}

// The names stand in the order of the job ids, counted from the warrior's; a job outside that
// range throws.
std::string mercenaryName(const Visit& visit, int job) {
    constexpr std::array names{"皇家护卫", "女王大人", "精灵女孩"};
    return visit.text(names.at(job - JobId::warrior));
}

// Existing entries stay untouched, so repeated calls keep learned skills. A new mercenary knows
// one skill: a first skill number of 12 is stored as 1201.
void hireMercenaries(Player& player) {
    for (const int job : JobId::all)
        player.mercenaries.try_emplace(job, Mercenary{.skills = {skillNumbers(job).front() * 100 + 1}});
}

PropTable medalBaseProps(const Player& player, Whole partnerid) {
    PropTable props;
    for (const auto& [pid, medal] : player.medals) {
        // An unworn medal has partner id 0, so without the first test a query for 0 would add up
        // every unworn medal in the bag.
        if (partnerid == 0 || medal.partnerid != partnerid)
            continue;
        const MedalBonus bonus = medalBonus(medal.plv, player.ulv);
        props[Props::MAX_HP] += static_cast<double>(bonus.hp);
        props[Props::MAX_MP] += static_cast<double>(bonus.mp);
    }
    return props;
}

// An aura's value grows linearly with its level: 1.5 at level 4 adds 6. Auras on the same
// attribute add up.
PropTable medalAuraProps(const ConfigData& tables, const Player& player, Whole partnerid) {
    PropTable props;
    for (const auto& [pid, medal] : player.medals)
        if (partnerid != 0 && medal.partnerid == partnerid && medal.auraid != 0)
            props[tables.cfg_pet_buff.at(medal.auraid).attr] += medal.bvalue * medal.blv;
    return props;
}

PropTable mercenaryPanel(const ConfigData& tables, const Player& player, int job) {
    const Whole id = mercenaryId(job);
    return UserProps::getPanelProps(tables, player.ulv,
                                    {UserProps::getBaseProps(job, player.ulv), wornProps(tables, player, id),
                                     medalBaseProps(player, id), medalAuraProps(tables, player, id)});
}

// The job must be one that the player has hired. The power is taken from the combined panel, not
// added up from the four parts listed after it.
Json mercenaryRecord(const Call& call, int job) {
    const Player& player = call.player;
    const Mercenary& mercenary = player.mercenaries.at(job);
    const Whole id = mercenaryId(job);
    return Record{{"partnerid", id},
                  {"mainp", job},
                  {"name", mercenaryName(call, job)},
                  {"zhanli", powerOf(mercenaryPanel(call.tables, player, job))},
                  {"partnerbase", propString(UserProps::getBaseProps(job, player.ulv))},
                  {"partnerep", propString(wornProps(call.tables, player, id))},
                  {"partnersoul", propString(medalBaseProps(player, id))},
                  {"partneraura", propString(medalAuraProps(call.tables, player, id))},
                  {"oldzhuanjing", mercenary.oldzhuanjing},
                  {"newzhuanjing", mercenary.newzhuanjing},
                  {"skill", commaList(mercenary.skills)}};
}

// These are copies, so changing them does not change the medals in the bag.
std::vector<MedalRecord> wornMedals(const Player& player, Whole partnerid) {
    std::vector<MedalRecord> worn;
    for (const auto& [pid, medal] : player.medals)
        if (partnerid != 0 && medal.partnerid == partnerid)
            worn.push_back(medal);
    std::ranges::sort(worn, {}, &MedalRecord::pettype);
    return worn;
}

// The id is checked first, so the lookup by job cannot miss. The reference points into the
// player's record, and changes through it are kept.
Mercenary& ownedMercenary(Call& call, Whole partnerid) {
    return call.player.mercenaries.at(mercenaryJob(call, partnerid));
}

PartnerRecord::Specialization storedSpecialization(std::string_view text) {
    return PartnerRecord::parseSpecialization(text);
}

// Joined by commas, with none before the first value.
std::string specializationText(const PartnerRecord::Specialization& values) {
    std::string text;
    for (const double value : values)
        text += (text.empty() ? "" : ",") + numberText(value);
    return text;
}

} // namespace kestrel::server
