// The progress events: six stages of the player's medal prayers in the week's round (4), and the magpie
// festival (14), whose three stages the whole realm reaches by the magpies that it releases in a day.
#include "server/game/ProgressEvents.h"
#include "model/MagpieRules.h"
#include "server/game/EventCalendar.h"
#include "server/game/Population.h"
#include "server/game/RankingEvents.h"
#include "server/game/Wallet.h"

#include <algorithm>

namespace kestrel::server {
namespace {

namespace ProgressEvent {
// Serves two events whose progress is worked out anew from counts at each request. For the
// prayers, the player's own count is held against the tiers of the table; for the magpies, the
// releases of the whole realm are added up, with the computer-run players' share derived from the
// time of day. What is stored beside the counts is how many stages the player has claimed, and
// each reward command gives the next one in order, one stage a call. Every command calls openEvent
// before anything else.
inline constexpr int prayers = 4, magpies = 14;
}

constexpr int prayerStagesGid = 80004;
constexpr int prayerStageCount = 6;
constexpr std::size_t releasersShown = 3;
constexpr Whole secondsPerMinute = 60;

// The tiers' rewards, by stage from 1; a stage reached by as many prayers as its `need`.
std::vector<const ActivityTierRow*> tierRows(const Visit& visit, int stage) {
    std::vector<const ActivityTierRow*> rows;
    // The row must be taken by reference, since the pointers kept from this loop have to point
    // into the table itself.
    for (const ActivityTierRow& row : visit.tables.cfg_activity_tier)
        if (row.gid == prayerStagesGid && row.tier == stage)
            rows.push_back(&row);
    return rows;
}

// Stops at the first stage that is out of reach or has no rows, so stages count without gaps. With
// needs of 10, 30 and 60, 45 prayers reach stage 2. Only the first row's need is read, so the rows
// of a stage should agree on it.
int stagesReached(const Visit& visit, int prayers) {
    int reached = 0;
    for (int stage = 1; stage <= prayerStageCount; ++stage) {
        const auto rows = tierRows(visit, stage);
        if (rows.empty() || prayers < rows.front()->need)
            break;
        reached = stage;
    }
    return reached;
}

Json stageRewards(const Visit& visit, int stage) {
    return listOf(tierRows(visit, stage),
                  [](const ActivityTierRow* row) { return rewardEntry(row->itemid, row->count); });
}

Json act4Info(Call& call) {
    openEvent(call, ProgressEvent::prayers);
    const PrayerStages& stages = prayerStagesOf(call);
    Json::Array rewards;
    for (int stage = 1; stage <= prayerStageCount; ++stage)
        rewards.push_back(stageRewards(call, stage));
    return done(std::max<Whole>(0, rankingRoundAt(call.now).end - call.now),
                stagesReached(call, stages.prayers), stages.claimed, rewards);
}

Json getAct4Reward(Call& call) {
    openEvent(call, ProgressEvent::prayers);
    PrayerStages& stages = prayerStagesOf(call);
    // With one stage claimed and three reached, two more calls succeed, for stages 2 and 3, and
    // the next is refused.
    if (stages.claimed >= stagesReached(call, stages.prayers))
        call.refuse("当前没有奖励可以领取");
    // Counted first because stages are numbered from 1: the new count is the number of the stage
    // being granted.
    ++stages.claimed;
    for (const ActivityTierRow* row : tierRows(call, stages.claimed))
        grant(call, row->itemid, row->count);
    return done(stageRewards(call, stages.claimed));
}

// The realm's real players' releases of the day; the computer-run players release theirs as it goes on.
struct MagpieDay {
    static constexpr auto kind = "magpieDay";
    // -1 matches no day, so a new record is set up on first use.
    Whole day = -1;
    std::map<Whole, Whole> releases;
};

void describe(Archive& field, MagpieDay& day) {
    field("day", day.day);
    field("releases", day.releases);
}

struct OwnMagpies {
    static constexpr auto kind = "ownMagpies";
    // How many stages the player has claimed today.
    int step = 0;
    // How many magpies he has released today.
    Whole fly = 0;
};

void describe(Archive& field, OwnMagpies& own) {
    field("step", own.step);
    field("fly", own.fly);
}

// One record serves the whole realm. It is replaced on the first use of a new day, which also
// drops the releases of the day before.
MagpieDay& magpieDay(Call& call) {
    MagpieDay& day = call.store.open<MagpieDay>();
    if (day.day != call.day())
        day = {.day = call.day()};
    return day;
}

Whole secondsIntoDay(const Visit& visit) {
    return secondsPerDay - visit.secondsToNextDay();
}

// Three to six an hour, each at his own pace.
Whole computerReleases(const Visit& visit, Whole uid) {
    const Whole perHour = 3 + uid % 4;
    // Multiplying before dividing lets part of an hour count. A uid of 7 gives 6 an hour, so two
    // and a half hours into the day, at 9000 seconds, he has released 15.
    return perHour * secondsIntoDay(visit) / secondsPerHour;
}

// Every player's releases of the day, most first.
std::vector<std::pair<Whole, Whole>> releasers(Call& call) {
    std::vector<std::pair<Whole, Whole>> all;
    for (const Portrait& rival : rivals(call))
        all.emplace_back(rival.uid, computerReleases(call, rival.uid));
    for (const auto& [uid, count] : magpieDay(call).releases)
        all.emplace_back(uid, count);
    // The sort is stable, so players with equal counts keep the order above, computer-run players
    // first.
    std::ranges::stable_sort(all, std::greater(), &std::pair<Whole, Whole>::second);
    return all;
}

Whole allReleases(Call& call) {
    Whole total = 0;
    for (const auto& [uid, count] : releasers(call))
        total += count;
    return total;
}

// One comes at the day's start and one every half hour after.
Whole magpiesOwned(Call& call) {
    // At ten past one, 4200 seconds into the day, 4200 / 1800 + 1 makes 3 so far; with two
    // released, one is left.
    return secondsIntoDay(call) / magpie::secondsPerMagpie + 1 - call.ownToday<OwnMagpies>().fly;
}

Whole minutesToNextMagpie(const Visit& visit) {
    // Runs from the full interval down to one second, never 0, and is then rounded up to minutes.
    // At 4200 seconds into the day 1200 are left, told as 20 minutes; a single second is told as
    // 1.
    const Whole wait = magpie::secondsPerMagpie - secondsIntoDay(visit) % magpie::secondsPerMagpie;
    return (wait + secondsPerMinute - 1) / secondsPerMinute;
}

Json releaserRecord(Call& call, Whole uid, Whole count) {
    const Player& player = call.store.open<Player>(uid);
    return Record{{"uid", uid},
                  {"ujob", player.ujob},
                  {"sex", player.sex},
                  {"ulv", player.ulv},
                  {"uname", shownName(call.tables, player)},
                  {"act14fly", count}};
}

Json act14Info(Call& call) {
    openEvent(call, ProgressEvent::magpies);
    const OwnMagpies& own = call.ownToday<OwnMagpies>();
    const Whole all = allReleases(call);
    auto top = releasers(call);
    // There may be fewer players than are shown, and a plain resize would add entries with a uid
    // of 0.
    top.resize(std::min(top.size(), releasersShown));
    const Record record{{"step", own.step},
                        {"gift", magpie::stagesReachedBy(all)},
                        {"allfly", all},
                        {"xique", magpiesOwned(call)},
                        {"fly", own.fly},
                        {"time", call.secondsToNextDay()},
                        {"cost", minutesToNextMagpie(call)}};
    return done(record, listOf(top, [&](const std::pair<Whole, Whole>& entry) {
                    return releaserRecord(call, entry.first, entry.second);
                }));
}

Json act14Fly(Call& call) {
    openEvent(call, ProgressEvent::magpies);
    call.requireLevel(magpie::releaseLevel);
    if (magpiesOwned(call) <= 0)
        call.refuse("喜鹊数量不足");
    // Each release is counted twice over: here it lowers the player's own supply, and below it
    // adds to the realm's total and his place in the list.
    ++call.ownToday<OwnMagpies>().fly;
    ++magpieDay(call).releases[call.player.uid];
    // Summed after the release, so the reply already includes it.
    const Whole all = allReleases(call);
    return done(Record{{"allfly", all}, {"gift", magpie::stagesReachedBy(all)}});
}

Json getAct14award(Call& call) {
    openEvent(call, ProgressEvent::magpies);
    OwnMagpies& own = call.ownToday<OwnMagpies>();
    if (own.step >= magpie::stagesReachedBy(allReleases(call)))
        call.refuse("当前没有奖励可以领取");
    // Here step is the index of the next reward, as the stages are held from 0, so it is used
    // before it is raised, unlike in getAct4Reward. With none claimed, step 0 gives the first
    // stage.
    const RewardEntry& reward = magpie::stages.at(own.step).reward;
    ++own.step;
    return done(grantEntry(call, reward.itemid, reward.count));
}

} // namespace

void addProgressEventCommands(Commands& commands) {
    commands.add("Act4Info", act4Info);
    commands.add("getAct4Reward", getAct4Reward);
    commands.add("Act14Info", act14Info);
    commands.add("Act14Fly", act14Fly);
    commands.add("getAct14award", getAct14award);
}

} // namespace kestrel::server
