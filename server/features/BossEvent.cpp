// The fiend of the festival: a summon for candies grants its rewards at once, and the blows that bring the
// fiend down are fetched after it.
#include "model/FestivalRules.h"
#include "server/game/EventCalendar.h"
#include "server/game/FestivalEvents.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

constexpr Whole weakestBlow = 900;
constexpr Whole strongestBlow = 3900;
constexpr Whole mostExtraPrestige = 100;
constexpr Whole goldEachSummon = 20000;
constexpr std::array extraItems{ItemId::skillBook, ItemId::blessingOil, ItemId::mountStone};

Whole hoursLeft(const Call& call) {
    const Whole seconds = secondsUntilClosed(call, openEvent(call, fiendEvent));
    return (seconds + secondsPerHour - 1) / secondsPerHour;
}

Json fiendInfo(Call& call) {
    const Fiend& fiend = fiendOf(call);
    const Json record =
        list(fiendEvent, festival::bossLife, fiend.summons, fiend.candies, festival::leastPrestige);
    return done(record, call.text("距离活动结束还有{1}小时", hoursLeft(call)));
}

// Blows until the fiend's life is spent.
std::vector<Whole> rollBlows(Call& call) {
    std::vector<Whole> blows;
    for (Whole dealt = 0; dealt < festival::bossLife;)
        dealt += blows.emplace_back(call.random.between(weakestBlow, strongestBlow));
    return blows;
}

Json grantAll(Call& call, const std::vector<std::pair<int, Whole>>& rewards) {
    Json::Array entries;
    for (const auto& [item, count] : rewards) {
        entries.push_back(grantEntry(call, item, count));
    }
    return entries;
}

Json summonFiend(Call& call) {
    Fiend& fiend = fiendOf(call);
    if (fiend.candies < festival::summonCandies)
        call.refuse("糖果不足");
    fiend.candies -= festival::summonCandies;
    ++fiend.summons;
    fiend.blows = rollBlows(call);
    const Whole prestige = festival::leastPrestige + call.random.between(0, mostExtraPrestige);
    const Json first = grantAll(call, {{ItemId::prestige, prestige}});
    const Json second = grantAll(call, {{ItemId::gold, goldEachSummon}, {call.random.pick(extraItems), 1}});
    return done(first, second);
}

// The blows alone, with no status before them; once for each summon.
Json fiendBlows(Call& call) {
    Fiend& fiend = fiendOf(call);
    if (fiend.blows.empty())
        call.refuse("请先召唤魔灵");
    Json::Array blows;
    for (const Whole blow : std::exchange(fiend.blows, {}))
        blows.emplace_back(blow);
    return blows;
}

} // namespace

void addBossEventCommands(Commands& commands) {
    commands.add("getAct15Info", fiendInfo);
    commands.add("Act15BossReward", summonFiend);
    commands.add(festival::bossDamageCommand, fiendBlows);
}

} // namespace kestrel::server
