// The mercenary trials: stages of each trial open on its weekdays by the server's clock, and on Sundays,
// where another player's mercenary of the trial's job may come along.
#include "model/MercenaryContests.h"
#include "server/game/Fighters.h"
#include "server/game/Friendships.h"
#include "server/game/Hero.h"
#include "server/game/Loot.h"
#include "server/game/Mercenaries.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <ranges>

namespace kestrel::server {
// Apart from the names of the other features compiled with it.
namespace mercenaryTrials {
namespace {

using namespace mercenary;

constexpr int openingLevel = ConfigData::cfg_playlv.partnertrain;
constexpr int winsPerDay = 2;
constexpr int helpersOffered = 5;
// Days are numbered from the first, a Thursday, as the fifth weekday counting from Sunday.
constexpr int firstDaysWeekday = 5;
constexpr int daysAWeek = 7;
// Of the strength of the boss of the map of the stage's level: the guards, then their captain.
constexpr std::array waveShares{0.2, 0.35};

struct TrialDay {
    static constexpr auto kind = "trialDay";
    std::map<int, int> wins; // by trial
    std::set<Whole> helpersUsed;
    // Comes along in the next battle of that trial.
    Whole helper = 0;
    int helperTrial = 0;
};

void describe(Archive& field, TrialDay& day) {
    field("wins", day.wins);
    field("helpersUsed", day.helpersUsed);
    field("helper", day.helper);
    field("helperTrial", day.helperTrial);
}

// Whose trials the player's mercenary has helped in, newest first.
struct HelpHistory {
    static constexpr auto kind = "trialHelpHistory";
    struct Help {
        Whole uid = 0; // the one helped
        int mid = 0;
    };
    std::vector<Help> helps;
    // When the computer-run players last asked for the mercenary.
    Whole askedOnDay = 0;
};

void describe(Archive& field, HelpHistory::Help& help) {
    field("uid", help.uid);
    field("mid", help.mid);
}

void describe(Archive& field, HelpHistory& history) {
    field("helps", history.helps);
    field("askedOnDay", history.askedOnDay);
}

constexpr std::size_t historyKept = 20;
constexpr int mostAskersADay = 2;

void noteHelp(Visit& visit, Whole helper, Whole helped, int stage) {
    auto& helps = visit.store.open<HelpHistory>(helper).helps;
    helps.insert(helps.begin(), {helped, stage});
    helps.resize(std::min(helps.size(), historyKept));
}

int weekday(const Visit& visit) {
    return static_cast<int>((visit.day() + firstDaysWeekday - 1) % daysAWeek) + 1;
}

int winsLeft(Call& call, int trial) {
    const auto& wins = call.ownToday<TrialDay>().wins;
    const auto found = wins.find(trial);
    return std::max(0, winsPerDay - (found == wins.end() ? 0 : found->second));
}

void requireTrial(const Call& call, int trial) {
    call.requireLevel(openingLevel);
    if (!isTrial(trial))
        call.refuse("没有这个试炼");
}

Json udailyinfo(Call& call) {
    return list(1, weekday(call), winsLeft(call, 1), winsLeft(call, 2), winsLeft(call, 3));
}

// A trial open today that the player's mercenary can help in, or 0.
int trialToHelpIn(Call& call) {
    const std::optional<int> open = trialOpenOn(weekday(call));
    const int trial = open == everyTrial ? call.random.between(1, trials) : open.value_or(0);
    return call.player.mercenaries.contains(trial) ? trial : 0;
}

// Once a day a computer-run player or two take the player's mercenary along to a stage of their level.
void lendToRivals(Call& call) {
    Whole& askedOnDay = call.own<HelpHistory>().askedOnDay;
    if (askedOnDay == call.day() || call.player.ulv < openingLevel)
        return;
    askedOnDay = call.day();
    const int trial = trialToHelpIn(call);
    std::vector<Portrait> askers = rivals(call);
    std::erase_if(askers, [](const Portrait& rival) { return rival.ulv < openingLevel; });
    const int level = call.player.ulv;
    std::ranges::stable_sort(askers, {},
                             [level](const Portrait& rival) { return std::abs(rival.ulv - level); });
    const int count = trial == 0 ? 0 : call.random.between(0, mostAskersADay);
    for (const Portrait& asker : askers | std::views::take(count)) {
        std::vector<int> stages;
        for (const TrialRow& row : call.tables.cfg_daily)
            if (trialOfStage(row.mid) == trial && row.lv <= asker.ulv)
                stages.push_back(row.mid);
        if (!stages.empty())
            noteHelp(call, call.player.uid, asker.uid, call.random.pick(stages));
    }
}

Json getHelpInfo(Call& call) {
    lendToRivals(call);
    return done(listOf(call.own<HelpHistory>().helps, [&call](const HelpHistory::Help& help) {
        return Record{{"name", shownName(call.tables, call.store.open<Player>(help.uid))}, {"mid", help.mid}};
    }));
}

// Those who have a mercenary of the trial's job and have not helped today: the player's friends, or where
// none can, the computer-run players; the nearest to his level first.
std::vector<Whole> helpersFor(Call& call, int trial) {
    const auto& used = call.ownToday<TrialDay>().helpersUsed;
    const auto canHelp = [&call, &used, trial](Whole uid) {
        return !used.contains(uid) && call.store.open<Player>(uid).mercenaries.contains(trial);
    };
    std::vector<Portrait> near;
    for (const Whole uid : friendshipsOf(call, call.player.uid).friends)
        if (canHelp(uid))
            near.push_back(portraitOf(call.tables, call.store.open<Player>(uid)));
    if (near.empty())
        for (const Portrait& rival : rivals(call))
            if (canHelp(rival.uid))
                near.push_back(rival);
    const int level = call.player.ulv;
    std::ranges::stable_sort(near, {},
                             [level](const Portrait& rival) { return std::abs(rival.ulv - level); });
    std::vector<Whole> uids;
    for (const Portrait& rival : near | std::views::take(helpersOffered))
        uids.push_back(rival.uid);
    return uids;
}

Json dailyFriendList(Call& call, int trial) {
    requireTrial(call, trial);
    Json::Array entries;
    for (const Whole uid : helpersFor(call, trial)) {
        const Player& helper = call.store.open<Player>(uid);
        const Portrait who = portraitOf(call.tables, helper);
        entries.push_back(Record{
            {"info",
             Record{
                 {"uid", uid}, {"ulv", who.ulv}, {"uname", who.uname}, {"ujob", who.ujob}, {"sex", who.sex}}},
            {"zhanli", powerOf(mercenaryPanel(call.tables, helper, trial))}});
    }
    return done(entries);
}

const TrialRow& stageOf(const Call& call, int trial, int stage) {
    const TrialRow* row = call.tables.cfg_daily.find(stage);
    if (!row || trialOfStage(stage) != trial)
        call.refuse("没有这个关卡");
    return *row;
}

Json friendHelp(Call& call, Whole uid, int trial, int stage) {
    requireTrial(call, trial);
    stageOf(call, trial, stage);
    if (std::ranges::count(helpersFor(call, trial), uid) == 0)
        call.refuse("这位好友今天不能协助");
    TrialDay& today = call.ownToday<TrialDay>();
    today.helper = uid;
    today.helperTrial = trial;
    return done();
}

std::vector<Team> guardsOf(Call& call, const TrialRow& stage) {
    const int map = std::clamp(stage.lv, 1, call.tables.getMaxPveMapId());
    const double strength = static_cast<double>(call.tables.cfg_boss.at(map).zhanli);
    std::vector<Team> waves;
    for (const double share : waveShares)
        waves.push_back(
            {bossFighter(call.tables, {stage.monster, stage.pic, stage.lv, toWhole(strength * share), {}})});
    return waves;
}

// The helper comes along once, win or lose. A player whose mercenary helped finds it in his history.
Team trialParty(Call& call, int stage) {
    const int trial = trialOfStage(stage);
    Team team = idleParty(call);
    TrialDay& today = call.ownToday<TrialDay>();
    if (today.helper != 0 && today.helperTrial == trial) {
        Player& helper = call.store.open<Player>(today.helper);
        if (helper.mercenaries.contains(trial)) {
            Fighter mercenary = mercenaryFighter(call, helper, trial);
            mercenary.name = fmt::format("{}({})", mercenary.name, shownName(call.tables, helper));
            team.push_back(std::move(mercenary));
        }
        today.helpersUsed.insert(today.helper);
        if (!isComputerPlayer(today.helper))
            noteHelp(call, today.helper, call.player.uid, stage);
    }
    today.helper = 0;
    today.helperTrial = 0;
    return team;
}

// A won trial costs one of the day's wins and pays the stage's reward.
Json dailyAct(Call& call, int stage) {
    call.requireLevel(openingLevel);
    const int trial = trialOfStage(stage);
    const TrialRow& row = stageOf(call, trial, stage);
    if (!isTrialOpen(trial, weekday(call)))
        call.refuse("今天不开放这个试炼");
    if (call.player.ulv < row.lv)
        call.refuse("需要人物等级达到{1}级", row.lv);
    if (winsLeft(call, trial) == 0)
        call.refuse("剩余次数不足");

    const std::vector<Team> waves = guardsOf(call, row);
    const std::vector<FightOutcome> stages =
        simulateStages(trialParty(call, stage), waves, call.tables, call.random);
    const bool won = stages.size() == waves.size() && stages.back().result == BattleResult::win;
    Json::Array items;
    if (won) {
        ++call.ownToday<TrialDay>().wins[trial];
        items.push_back(grantEntry(call, row.itemid, row.gift));
    }
    return done(multiStageRecord("dailyAct", stages, std::move(items), call.player.nowmid));
}

} // namespace
} // namespace mercenaryTrials

void addTrialCommands(Commands& commands) {
    using namespace mercenaryTrials;
    commands.add("udailyinfo", udailyinfo);
    commands.add("getHelpInfo", getHelpInfo);
    commands.add("dailyFriendList", dailyFriendList);
    commands.add("friendHelp", friendHelp);
    commands.add("dailyAct", dailyAct);
}

} // namespace kestrel::server
