// The hero's three skill sets, and the skill books that level a skill.
#include "model/SkillSets.h"
#include "server/game/Hero.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// A book is a quarter of a level's proficiency, so four of them always level a skill.
constexpr Whole booksALevel = 4;
enum class AttemptResult { levelledUp = 1, proficiencyRose = 3 };

// Turns the client's skill ids into skill numbers, which carry no level. A stored set therefore
// stays valid when a skill levels up.
std::vector<int> storedSet(Call& call, const std::string& text) {
    const Player& player = call.player;
    std::vector<int> numbers;
    for (const int sid : parseSkillSet(text)) {
        const int number = skillNumber(sid);
        if (!player.skills.contains(number))
            call.refuse("人物等级不足");
        // Compared by number, so two ids of one skill at different levels count as a repeat.
        if (std::ranges::find(numbers, number) != numbers.end())
            call.refuse("技能不能重复设置");
        numbers.push_back(number);
    }
    if (std::ssize(numbers) > skillSlots(player.ulv))
        call.refuse("技能栏位不足");
    return numbers;
}

Json storeSet(Call& call, std::vector<int>& set, const std::string& text) {
    // Assigned once the whole text has passed, so a refusal leaves the former set in place. The
    // reply turns the numbers back into ids at the present levels.
    set = storedSet(call, text);
    return done(commaList(skillIds(call.player, set)));
}

Json setSkill(Call& call, std::string text) {
    return storeSet(call, call.player.idleSkills, text);
}

Json setPvpSkill(Call& call, std::string text) {
    return storeSet(call, call.player.arenaSkills, text);
}

Json setPvbSkill(Call& call, std::string text) {
    return storeSet(call, call.player.bossSkills, text);
}

Json upskilllv(Call& call, int number) {
    const auto learned = call.player.skills.find(number);
    if (learned == call.player.skills.end())
        call.refuse("人物等级不足");
    SkillProgress& skill = learned->second;
    const SkillExpRow& level = call.tables.cfg_skill_exp.at(skill.level);
    // There is no fixed top level: a skill is at its last when the table has no entry for the next
    // one.
    const bool lastLevel = !call.tables.cfg_skill.contains(skillIdAt(number, skill.level + 1));
    // At the last level books can still fill the proficiency up to its maximum; the refusal comes
    // when it is full, and before a book is charged.
    if (lastLevel && skill.proficiency >= level.maxexp)
        call.refuse("技能已达到最高等级");
    charge(call, ItemId::skillBook, 1);

    // Rounded up so that four books suffice. From 100 to 250 a book gives (150 + 3) / 4 = 38, and
    // the fourth would reach 252 but is capped at 250. Rounding down would give 37 and leave 2
    // missing.
    const Whole gain = (level.maxexp - level.minexp + booksALevel - 1) / booksALevel;
    skill.proficiency = std::min(skill.proficiency + gain, level.maxexp);
    // The proficiency is not reset on a new level but runs on from the old maximum.
    if (skill.proficiency >= level.maxexp && !lastLevel) {
        ++skill.level;
        return done(static_cast<int>(AttemptResult::levelledUp), skill.level, skill.proficiency);
    }
    return done(static_cast<int>(AttemptResult::proficiencyRose), skill.level, skill.proficiency);
}

} // namespace

void addSkillCommands(Commands& commands) {
    commands.add("setSkill", setSkill);
    commands.add("setPvpSkill", setPvpSkill);
    commands.add("setPvbSkill", setPvbSkill);
    commands.add("upskilllv", upskilllv);
}

} // namespace kestrel::server
