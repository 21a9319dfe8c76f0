// Medals: the prayers that draw them, their making from fragments, their lock, and devouring.
#include "server/game/Medals.h"
#include "server/game/Wallet.h"

#include <set>

namespace kestrel::server {
namespace {

// The practice server gives no discount.
constexpr int fullPriceTenths = 10;
constexpr int prayersInTen = 10;
// The ten prayers add these fragments.
constexpr Whole fragmentsWithTen = 10;

struct PrayerClock {
    static constexpr auto kind = "medalPrayerClock";
    // The default of 0 makes the first advanced prayer free.
    Whole freeAt = 0; // when the advanced prayer is free again
};

void describe(Archive& field, PrayerClock& clock) {
    field("freeAt", clock.freeAt);
}

Whole secondsToFreePrayer(Call& call) {
    // Once freeAt has passed the difference is negative, and the clamp turns it into 0, meaning
    // free now.
    return std::max<Whole>(0, call.own<PrayerClock>().freeAt - call.now);
}

Json getpetHtime(Call& call) {
    call.requireLevel(ConfigData::cfg_playlv.soul);
    return done(secondsToFreePrayer(call));
}

// [diamonds, pid, name, level, template, token paid, job]
Json drawn(Whole diamonds, const MedalRecord& medal, Whole last) {
    return done(diamonds, medal.pid, medal.pname, medal.plv, medal.cpid, last, medal.pjob);
}

Json randpet(Call& call) {
    call.requireLevel(ConfigData::cfg_playlv.soul);
    // A medal token, if the player has one, is spent before diamonds. The reply then shows 0
    // diamonds and 1 token paid.
    const bool byToken = owned(call.player, ItemId::medalToken) > 0;
    const Whole diamonds = byToken ? 0 : prayerPrice(Prayer::normal, fullPriceTenths);
    charge(call, byToken ? ItemId::medalToken : ItemId::diamonds, byToken ? 1 : diamonds);
    return drawn(diamonds, drawMedal(call, Prayer::normal), byToken ? 1 : 0);
}

Json randpetH(Call& call) {
    call.requireLevel(ConfigData::cfg_playlv.soul);
    // Decided before the clock is touched, because the free branch moves freeAt into the future
    // and a later test would say not free.
    const bool free = secondsToFreePrayer(call) <= 0;
    const Whole diamonds = free ? 0 : prayerPrice(Prayer::advanced, fullPriceTenths);
    if (free)
        call.own<PrayerClock>().freeAt = call.now + freeAdvancedPrayerWait;
    else
        charge(call, ItemId::diamonds, diamonds);
    // The wait is computed afresh for the reply: the whole wait after a free prayer, the unchanged
    // rest after a paid one, which does not move the clock.
    return drawn(diamonds, drawMedal(call, Prayer::advanced), secondsToFreePrayer(call));
}

Json randpetTen(Call& call) {
    call.requireLevel(ConfigData::cfg_playlv.soul);
    const Whole diamonds = prayerPrice(Prayer::ten, fullPriceTenths);
    charge(call, ItemId::diamonds, diamonds);
    Json::Array medals;
    for (int draw = 0; draw < prayersInTen; ++draw) {
        // Each of the ten draws as an advanced prayer; Prayer::ten only sets the price. The fields
        // are copied into the reply before the next draw.
        const MedalRecord& medal = drawMedal(call, Prayer::advanced);
        medals.push_back(
            Record{{"pid", medal.pid}, {"plv", medal.plv}, {"name", medal.pname}, {"job", medal.pjob}});
    }
    return done(diamonds, medals, list(grantEntry(call, ItemId::medalFragment, fragmentsWithTen)));
}

// [fragments spent, fragments left, pid, name, level]
Json petHeCheng(Call& call, int auraid) {
    call.requireLevel(ConfigData::cfg_playlv.soul);
    // The hundreds are the job and the remainder is the index: 203 is job 2, aura 3. The medal
    // then granted has template 2 * 100 + 1 = 201 and carries aura 203. An id such as 200 fails on
    // index 0.
    const int job = auraid / 100, index = auraid % 100;
    if (!JobId::isValid(job) || index < 1 || index > aurasPerJob ||
        !call.tables.cfg_pet_buff.contains(auraid))
        call.refuse("没有这种光环");
    charge(call, ItemId::medalFragment, medalFragmentsPerSynthesis);
    const MedalRecord& medal = grantMedal(call, job * 100 + 1, auraid);
    return done(medalFragmentsPerSynthesis, owned(call.player, ItemId::medalFragment), medal.pid, medal.pname,
                medal.plv);
}

Json lockPet(Call& call, Whole pid, int state) {
    // Only state 1 locks; any other number unlocks.
    ownedMedal(call, pid).islock = state == 1;
    return done();
}

// [fragments returned, the fed medal]
Json uppetLv(Call& call, Whole pid, std::vector<Whole> fodder) {
    MedalRecord& pet = ownedMedal(call, pid);
    const std::set<Whole> distinct(fodder.begin(), fodder.end());
    if (fodder.empty())
        call.refuse("请选择要吞噬的勋章");
    if (fodder.size() > maxFodder)
        call.refuse("选择的勋章数不能大于6个");
    // A repeated id makes the set smaller than the list: {7, 7} holds one id against two. The fed
    // medal may not be its own fodder either, since the loop erases what is eaten and pet refers
    // into the same container.
    if (distinct.size() != fodder.size() || distinct.contains(pid))
        call.refuse("勋章不存在");
    Whole fragments = 0;
    for (const Whole id : fodder) {
        // A copy, so the fragments can still be counted from it whatever happens to the stored
        // medal; that one is erased last.
        const MedalRecord eaten = medalToDevour(call, id);
        feedMedal(call.tables, pet, eaten);
        fragments += call.tables.cfg_pet.orBlank(eaten.cpid).fragments;
        call.player.medals.erase(id);
    }
    // The fragments of all devoured medals are added up and granted once.
    grant(call, ItemId::medalFragment, fragments);
    return done(fragments, pet);
}

} // namespace

void addMedalGrowthCommands(Commands& commands) {
    commands.add("getpetHtime", getpetHtime);
    commands.add("randpet", randpet);
    commands.add("randpetH", randpetH);
    commands.add("randpetTen", randpetTen);
    commands.add("petHeCheng", petHeCheng);
    commands.add("lockPet", lockPet);
    commands.add("uppetLv", uppetLv);
}

} // namespace kestrel::server
