/*
 * Medals enter the bag, are looked up there and grow by devouring others. A draw picks a template
 * by weighted odds, rolls for an aura and hands both to the granting step, which numbers the medal
 * and stores it in the player's record. The lookups return references into that same record, so
 * changes made through them stay. Feeding raises experience first and then brings level, template
 * and name into line with it.
 */
#include "server/game/Medals.h"

#include "server/game/ProgressEvents.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// An aura medal devoured by another gives one more than its own aura experience.
constexpr Whole auraFeed = 1;

// Template ids are built from job and level: job 2 at level 15 is row 215.
const MedalRow& templateAt(const ConfigData& tables, int job, int level) {
    return tables.cfg_pet.at(job * 100 + level);
}

int oddsOf(const MedalRow& row, Prayer prayer) {
    return prayer == Prayer::normal ? row.normalOdds : row.advancedOdds;
}

const MedalRow& drawTemplate(Call& call, Prayer prayer) {
    // Odds are weights, not percentages. With odds 30, 0 and 70 a ticket of 31 falls to 1, stays
    // at 1, then drops below zero on the third row. Both loops must clamp negative odds alike, or
    // the total and the walk would disagree.
    int total = 0;
    for (const MedalRow& row : call.tables.cfg_pet)
        total += std::max(0, oddsOf(row, prayer));
    if (total <= 0)
        throw Error("No medal can be drawn");
    int ticket = call.random.between(1, total);
    for (const MedalRow& row : call.tables.cfg_pet)
        if ((ticket -= std::max(0, oddsOf(row, prayer))) <= 0)
            return row;
    throw Error("No medal can be drawn");
}

} // namespace

MedalRecord& grantMedal(Call& call, int cpid, int auraid) {
    const MedalRow& kind = call.tables.cfg_pet.at(cpid);
    // Experience starts at the template's minimum, so that it agrees with the level from the
    // start.
    MedalRecord medal{.pid = call.store.nextNumber("medals"),
                      .cpid = kind.pid,
                      .pname = kind.pname,
                      .plv = kind.plv,
                      .exp = kind.minexp,
                      .pjob = kind.job};
    if (const AuraRow* aura = call.tables.cfg_pet_buff.find(auraid)) {
        medal.auraid = aura->auraid;
        medal.blv = 1;
        medal.bvalue = aura->bvalue;
    }
    return call.player.medals[medal.pid] = medal;
}

MedalRecord& drawMedal(Call& call, Prayer prayer) {
    const MedalRow& kind = drawTemplate(call, prayer);
    // An aura chance of 25 succeeds on rolls 1 to 25; the aura itself is rolled only after a
    // success.
    const bool hasAura = call.random.between(1, 100) <= kind.auraChance;
    countMedalPrayer(call);
    return grantMedal(call, kind.pid, hasAura ? auraOfJob(kind.job, call.random.between(1, aurasPerJob)) : 0);
}

MedalRecord& ownedMedal(Call& call, Whole pid) {
    const auto found = call.player.medals.find(pid);
    if (found == call.player.medals.end())
        call.refuse("勋章不存在");
    return found->second;
}

const MedalRecord& medalToDevour(Call& call, Whole pid) {
    const MedalRecord& medal = ownedMedal(call, pid);
    if (medal.partnerid != 0)
        call.refuse("佩戴中的勋章不能被吞噬");
    if (medal.islock)
        call.refuse("锁定的勋章不能被吞噬");
    return medal;
}

// The fodder is only read here; taking it out of the bag is left to the caller.
void feedMedal(const ConfigData& tables, MedalRecord& pet, const MedalRecord& fodder) {
    const MedalRow* eaten = tables.cfg_pet.find(fodder.cpid);
    const Whole ceiling = templateAt(tables, pet.pjob, highestMedalLevel).minexp;
    // Half of the fodder's experience counts, rounded down: 100 fed by a feed value of 20 and an
    // experience of 51 becomes 145. The cap is where the highest level begins.
    pet.exp = std::min(ceiling, pet.exp + (eaten ? eaten->feed : 0) + fodder.exp / 2);
    // One meal may raise several levels. Reaching maxexp exactly already counts as the next level.
    while (pet.plv < highestMedalLevel && pet.exp >= templateAt(tables, pet.pjob, pet.plv).maxexp)
        ++pet.plv;
    const MedalRow& grown = templateAt(tables, pet.pjob, pet.plv);
    pet.cpid = grown.pid;
    pet.pname = grown.pname;

    // Both must carry an aura, though not the same one; a medal without an aura does not inherit
    // the fodder's.
    if (pet.auraid == 0 || fodder.auraid == 0)
        return;
    pet.bexp = std::min(auraExpAtStart(highestAuraLevel), pet.bexp + auraFeed + fodder.bexp);
    pet.blv = auraLevelOf(pet.bexp);
}

} // namespace kestrel::server
