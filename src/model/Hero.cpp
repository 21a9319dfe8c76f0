/*
 * Applies server replies on equipment, mount, power and skills to the shared User, and derives the
 * attributes shown from it. Hero refers to the User, Partners and ModelEvents it is given, so they
 * must outlive it. Its own state is the learned skills, the power last seen and a waiting chat
 * link. Skill changes all pass through followSkillLevel, which keeps the three skill sets and the
 * learned list at the same level.
 */
#include "model/Hero.h"

#include "core/Value.h"
#include "model/Amounts.h"
#include "model/UserProps.h"

#include <fmt/ranges.h>

#include <utility>

namespace kestrel {

void Hero::resetLogin() {
    chatLink.reset();
    learned_.reset();
    // Zero stands for no earlier power, so the first notePower after a login reports no change
    // instead of the gap to the previous character.
    beforZhanli_ = 0;
}

void Hero::applyGetEquip(const Value& reply) {
    const Value record = reply[2];
    const auto readSet = [&record](const char* key, SkillSet& skills) {
        // A set whose key is absent keeps its old content.
        if (record[key].present())
            skills = parseSkillSet(record[key].text());
    };
    user_.onEquipProps(record["ep"].text());
    readSet("skill", user_.userSkill);
    readSet("pvpskill", user_.userPvpSkill);
    readSet("pvbskill", user_.userPvbSkill);
    user_.partnerid = record["partnerid"].whole();
}

bool Hero::applyGetHorse(const Value& reply) {
    if (!reply.succeeded())
        return false;
    user_.userHorse = MountRecord::from(reply[2]);
    user_.OnHorse = reply[3].whole() != 0;
    return true;
}

void Hero::ride(bool rides) {
    user_.OnHorse = rides;
    events_.say(rides ? _TEXT("已上马,下场战斗生效") : _TEXT("已下马,下场战斗生效"));
}

bool Hero::applyGetZhanli(const Value& reply) {
    if (!reply.succeeded())
        return false;
    user_.zhanli = reply[2].whole();
    return true;
}

bool Hero::applyGetSkill(const Value& reply) {
    if (!events_.accepted(reply))
        return false;
    const Table<SkillRow>& rows = user_.cfg.cfg_skill;
    std::vector<LearnedSkill> skills = reply[2].listOf(LearnedSkill::from);
    // Has to precede the sort, whose comparison looks up the row of each skill.
    std::erase_if(skills, [&rows](const LearnedSkill& skill) { return !rows.contains(skill.skillid); });
    // Stable, so skills unlocked at the same level keep the order of the reply.
    std::stable_sort(skills.begin(), skills.end(), [&rows](const LearnedSkill& a, const LearnedSkill& b) {
        return rows.at(a.skillid).slv < rows.at(b.skillid).slv;
    });
    learned_ = skills;
    // Walks the local list, because followSkillLevel writes to learned_.
    for (const LearnedSkill& skill : skills)
        followSkillLevel(skill);
    return true;
}

PropTable Hero::getPanelPropsOfUser() const {
    const PropTable base = UserProps::getBaseProps(user_.ujob, user_.ulv);
    const PropTable mount = UserProps::HorseProps(user_.userHorse.horseep);
    return UserProps::getPanelProps(user_.cfg, user_.ulv,
                                    {base, user_.userEquipProps, mount, partners_.auraProps()});
}

PropTable Hero::getMountProps() const {
    return UserProps::getHorseProps(UserProps::HorseProps(user_.cfg, user_.userHorse.horseep,
                                                          user_.userEquipProps, partners_.auraProps()));
}

Whole Hero::notePower() {
    // Stores the present power while taking the old one, so a change is reported once: from 1200
    // to 1500 gives 300, and the next redraw gives 0.
    const Whole before = std::exchange(beforZhanli_, user_.zhanli);
    const Whole difference = before == 0 ? 0 : saturatingSubtract(user_.zhanli, before);
    events_.announcePowerChange(difference);
    return difference;
}

// Kinds other than Arena and Boss get the idle set. Writing through the reference changes the User
// directly.
SkillSet& Hero::skillSet(SkillSetKind kind) {
    if (kind == SkillSetKind::Arena)
        return user_.userPvpSkill;
    return kind == SkillSetKind::Boss ? user_.userPvbSkill : user_.userSkill;
}

int Hero::getSkillNum() const {
    // Finds the first slot still closed; its index is the number of open ones. Level 12 stops at
    // 15, index 3, so three slots are open. A level below 1 still gets one.
    const auto closed = std::upper_bound(skillSlotLevels.begin(), skillSlotLevels.end(), user_.ulv);
    return std::max(1, static_cast<int>(closed - skillSlotLevels.begin()));
}

// A set holds ids that include the level, so entries are matched by skill number and then
// replaced. The sets are updated even before the learned list has been loaded.
void Hero::followSkillLevel(const LearnedSkill& skill) {
    for (SkillSet* skills : {&user_.userSkill, &user_.userPvpSkill, &user_.userPvbSkill})
        for (int& sid : *skills)
            if (skillNumber(sid) == skill.nowsid)
                sid = skill.skillid;
    if (!learned_)
        return;
    for (LearnedSkill& known : *learned_)
        if (known.nowsid == skill.nowsid)
            known = skill;
}

void Hero::levelUpSkill(int number, int level, Whole proficiency) {
    // The record replaces the learned entry whole, so a field not named here returns to its
    // default.
    followSkillLevel(
        {.skillid = skillIdAt(number, level), .nowsid = number, .nowexp = proficiency, .skilllv = level});
}

} // namespace kestrel
