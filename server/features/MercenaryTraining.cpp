// A mercenary's skills, refreshed for diamonds, and its specialisation, trained for gold.
#include "model/MercenaryGrowth.h"
#include "server/game/Mercenaries.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <utility>

namespace kestrel::server {
namespace {

// Locked slots keep their skills; the others draw, without repeats, from the job's first-level skills.
Json getPartnerskill(Call& call, Whole partnerid, std::vector<Whole> locks) {
    const int job = mercenaryJob(call, partnerid);
    call.requireLevel(ConfigData::cfg_playlv.partnerskill);
    // A short list counts as unlocked for the slots it leaves out, and entries beyond the last
    // slot are dropped, so locks and skills can share an index.
    locks.resize(mercenarySkillSlots, 0);
    const auto locked = static_cast<int>(std::ranges::count_if(locks, [](Whole id) { return id != 0; }));
    // The price uses the number of refreshes before this one, so the counter goes up afterwards.
    charge(call, ItemId::diamonds, skillRefreshPrice(call.player.today.partnerskill, locked));
    ++call.player.today.partnerskill;

    std::vector<int>& skills = call.player.mercenaries.at(job).skills;
    skills.resize(mercenarySkillSlots, 0);
    // Both conditions count: a lock on an empty slot holds nothing, and that slot draws like the
    // others.
    const auto keeps = [&](std::size_t slot) { return locks[slot] != 0 && skills[slot] != 0; };
    std::vector<int> kept;
    for (std::size_t slot = 0; slot < skills.size(); ++slot)
        if (keeps(slot))
            kept.push_back(skills[slot]);
    // Kept skills stay out of the pool, so a draw cannot repeat one of them.
    std::vector<int> pool;
    for (const SkillRow* skill : firstLevelSkills(call.tables, job))
        if (std::ranges::find(kept, skill->sid) == kept.end())
            pool.push_back(skill->sid);
    for (std::size_t slot = 0; slot < skills.size(); ++slot) {
        if (keeps(slot))
            continue;
        // With fewer skills than open slots the pool runs dry, and the remaining slots get the
        // plain attack.
        if (pool.empty()) {
            skills[slot] = plainAttackSkill;
            continue;
        }
        const auto drawn = pool.begin() + call.random.between(0, static_cast<int>(pool.size()) - 1);
        // The drawn skill is replaced by the last one and the end is cut off, which removes it
        // without shifting the rest. Drawing the first of {11, 12, 13} gives 11 and leaves {13,
        // 12}.
        skills[slot] = std::exchange(*drawn, pool.back());
        pool.pop_back();
    }
    return done(commaList(skills));
}

Json valuesOf(const PartnerRecord::Specialization& values) {
    return listOf(values, [](double value) { return value; });
}

Json getoldzhuanjing(Call& call, Whole partnerid) {
    return done(valuesOf(storedSpecialization(ownedMercenary(call, partnerid).oldzhuanjing)));
}

// Each flag is 1 for a value to roll again and 0 for one that is locked, which costs diamonds.
Json skillzhuanjing(Call& call, Whole partnerid, int power, int agility, int intelligence, int endurance,
                    int magic, int) {
    Mercenary& mercenary = ownedMercenary(call, partnerid);
    // The order must match that of the stored values, because the loop below pairs them by index.
    const std::array flags{power, agility, intelligence, endurance, magic};
    if (std::ranges::any_of(flags, [](int flag) { return flag != 0 && flag != 1; }))
        call.refuse("参数错误");
    const auto locked = static_cast<int>(std::ranges::count(flags, 0));
    charge(call, ItemId::gold, trainingGold(call.player.ulv));
    charge(call, ItemId::diamonds, trainingDiamonds(locked));

    // Values move in steps of 1 / specializationSteps, from 0 up to the cap for the player's
    // level. With 10 steps and a cap of 3, a draw of 0 to 30 that lands on 27 gives 2.7.
    const int steps = toInt(toWhole(specializationCap(call.player.ulv) * specializationSteps));
    // Each training starts from the saved values, not from an unconfirmed result, so a locked
    // value is the saved one and a new roll replaces the pending one.
    PartnerRecord::Specialization values = storedSpecialization(mercenary.oldzhuanjing);
    for (std::size_t value = 0; value < values.size(); ++value)
        if (flags.at(value) == 1)
            values.at(value) = call.random.between(0, steps) / static_cast<double>(specializationSteps);
    mercenary.newzhuanjing = specializationText(values);
    return done(valuesOf(values));
}

Json comfirmzhuanjing(Call& call, Whole partnerid) {
    Mercenary& mercenary = ownedMercenary(call, partnerid);
    if (mercenary.newzhuanjing.empty())
        call.refuse("没有可保存的培养结果");
    // The pending result becomes the saved one and is left empty, so confirming twice is refused.
    mercenary.oldzhuanjing = std::exchange(mercenary.newzhuanjing, {});
    return done();
}

} // namespace

void addMercenaryTrainingCommands(Commands& commands) {
    commands.add("getPartnerskill", getPartnerskill);
    commands.add("getoldzhuanjing", getoldzhuanjing);
    commands.add("skillzhuanjing", skillzhuanjing);
    commands.add("comfirmzhuanjing", comfirmzhuanjing);
}

} // namespace kestrel::server
