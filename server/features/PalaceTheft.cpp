// The palace theft: a thief's run (a search, another to change the box, the way home and the claim), a
// guard's attacks on the thieves, the computer-run guards' attacks told over the chat, and the replays of
// attacks.
#include "server/game/PalaceTheft.h"
#include "server/fight/BattleRecord.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Of "getStealInfo".
constexpr int stealGuardView = 1;
constexpr int stealThiefView = 2;
// Of "randBox": the search goes on.
constexpr int stillSearching = 2;
// The log that a game-method message names, which the client does not read.
constexpr int stealToldLogId = 10;

// Holds references to the shared countries, not copies, so it is meant to be used within the call
// that made it.
struct TheftMember {
    Countries& countries;
    Country& country;
    // True for members of the main country, who guard the palace; members of the others can be
    // thieves.
    bool guards = false;
};

// Refuses a player without a country, so callers can use the country without a test.
TheftMember theftMemberOf(Call& call) {
    Countries& countries = countriesOf(call);
    Country* country = countryOf(countries, call.player.uid);
    if (!country)
        call.refuse("你还没有国家");
    return {countries, *country, country->index == mainCountry(countries).index};
}

// Both times left are sent as 0 when their wait is not on. Note that "isdie" is 1 while a run is
// going on, and "isget" is 1 once the box is home and can be claimed.
Json thiefRecord(const Call& call, const Theft& theft) {
    return Record{{"times", theft.thefts},
                  {"type", theft.box},
                  {"type2", theft.variant},
                  {"boxleft", theft.searching(call.now) ? theft.searchEnds - call.now : 0},
                  {"homeleft", theft.escaping() && !theft.home(call.now) ? theft.homeEnds - call.now : 0},
                  {"isdie", theft.running ? 1 : 0},
                  {"isget", theft.home(call.now) ? 1 : 0}};
}

Json thiefEntry(Visit& visit, Whole uid, int box) {
    const Portrait who = portraitOf(visit.tables, visit.store.open<Player>(uid));
    return Record{{"uid", uid},     {"uname", nameOf(visit, uid)},
                  {"ulv", who.ulv}, {"ujob", who.ujob},
                  {"sex", who.sex}, {"type", box}};
}

// Lists real thieves before computer-run ones. A real thief's box comes from his own record, a
// computer-run thief's from his uid through computerBox.
Json thievesInPalace(Call& call, Countries& countries) {
    Json::Array thieves;
    for (const Whole uid : thievesOf(call).players)
        thieves.push_back(thiefEntry(call, uid, theftOf(call, uid).box));
    for (const Whole uid : computerThieves(call, countries))
        thieves.push_back(thiefEntry(call, uid, computerBox(uid)));
    return thieves;
}

// The side decides the shape of the reply: a guard gets the thieves and his attacks left, a thief
// gets the state of his own run.
Json getStealInfo(Call& call) {
    const TheftMember member = theftMemberOf(call);
    const Theft& theft = theftOf(call, call.player.uid);
    const int cid = countryId(member.country.index);
    if (member.guards)
        return done(stealGuardView, thievesInPalace(call, member.countries), cid,
                    Record{{"times", theft.attacks}});
    return done(stealThiefView, thiefRecord(call, theft), cid);
}

Json getStealLogId(Call& call) {
    Theft& theft = theftOf(call, call.player.uid);
    Json::Array attacks;
    // std::exchange empties the list as it hands it over, so each attack is told once and a second
    // request gets an empty list.
    for (const StealAttack& attack : std::exchange(theft.unseen, {}))
        attacks.push_back(Record{{"logid", attack.logid}, {"uname", nameOf(call, attack.guard)}});
    return done(attacks);
}

// For the steps that make sense only during a run; startSteal is what sets running.
Theft& runningTheft(Call& call) {
    Theft& theft = theftOf(call, call.player.uid);
    if (!theft.running)
        call.refuse("您还没有开始窃宝");
    return theft;
}

Json startSteal(Call& call) {
    if (theftMemberOf(call).guards)
        call.refuse("本国成员只能守卫皇宫");
    if (!theftOpen(call.now))
        call.refuse("活动20点30分开始");
    Theft& theft = theftOf(call, call.player.uid);
    if (theft.running)
        call.refuse("您已经在皇宫中了");
    if (theft.thefts <= 0)
        call.refuse("您的窃宝次数已用完");
    // The theft is used up at the start, however the run ends.
    --theft.thefts;
    theft.running = true;
    // Lets the night watch come upon the thief once more in this new run.
    theft.guarded = false;
    thievesOf(call).players.insert(call.player.uid);
    return done();
}

// Only starts the wait. The box is drawn by randBox, which the client calls when the time is up,
// and no search can start once the thief is on his way home.
Json randBox30(Call& call) {
    Theft& theft = runningTheft(call);
    if (theft.escaping())
        call.refuse("正在携宝离开无法窃取");
    if (theft.searching(call.now))
        call.refuse("正在寻找偷窃目标，请稍候");
    theft.searchEnds = call.now + theft::searchSeconds;
    return done(theft::searchSeconds);
}

// The night watch of the main country, its least seasoned computer-run member, comes upon the thief once in
// each run, and the thief's client hears of it.
void meetComputerGuard(Call& call, Theft& theft) {
    if (theft.guarded)
        return;
    const Country& main = mainCountry(countriesOf(call));
    // 0 stands for no watch found yet.
    Whole watch = 0;
    int watchLevel = 0;
    // Keeps the lowest level seen among computer-run members with a post. The comparison is
    // strict, so of levels 40, 35 and 35 the first 35 is chosen.
    for (const auto& [uid, post] : main.posts)
        if (const int level = call.store.open<Player>(uid).ulv;
            isComputerPlayer(uid) && (watch == 0 || level < watchLevel)) {
            watch = uid;
            watchLevel = level;
        }
    // guarded stays false here, so a later search in the same run can still meet a guard.
    if (watch == 0)
        return;
    theft.guarded = true;
    attackThief(call, watch, call.player.uid);
    // The message travels as the text of a chat line from the watch to the thief, which is why the
    // record is dumped to a string.
    const Json told = Record{{"method", "steal"},
                             {"muid", call.player.uid},
                             {"content", Json::Array{Record{{"logid", stealToldLogId}}}}};
    call.tellInChat({.to = call.player.uid, .from = watch, .body = told.dump()});
}

Json randBox(Call& call) {
    Theft& theft = runningTheft(call);
    // 0 means that no search is waiting for its result. It is set back to 0 below, so each search
    // yields one box.
    if (theft.searchEnds == 0)
        call.refuse("偷窃宝箱失败！");
    // Not a refusal: the reply says that the search goes on and how many seconds are left.
    if (theft.searching(call.now))
        return list(stillSearching, theft.searchEnds - call.now);
    theft.searchEnds = 0;
    // Box 1 comes in 6 of 10 draws. The other 4 are split two to one, which gives box 2 about 27
    // in 100 and box 3 about 13 in 100. A further search replaces the box held, for better or
    // worse.
    theft.box = call.random.between(1, 10) <= 6 ? 1 : call.random.between(1, 3) <= 2 ? 2 : 3;
    theft.variant = call.random.between(1, theft::variantsOf(theft.box));
    // Copied before the guard's attack, so the reply names the box that was found whatever the
    // attack does to the theft.
    const int box = theft.box;
    const int variant = theft.variant;
    meetComputerGuard(call, theft);
    return done(box, variant);
}

Json goHome(Call& call) {
    Theft& theft = runningTheft(call);
    if (theft.box == 0)
        call.refuse("尚未取得宝箱");
    if (theft.escaping())
        call.refuse("正在携宝离开");
    if (theft.searching(call.now))
        call.refuse("正在偷窃宝箱无法携宝离开");
    // Drops a finished search whose box was never asked for; the thief leaves with the box he
    // already holds.
    theft.searchEnds = 0;
    theft.homeEnds = call.now + theft::escapeSeconds;
    return done();
}

// Each item listed for the box is granted once, so an item listed twice is granted twice.
void grantContents(Call& call, int box, int variant) {
    for (const int item : theft::contentsOf(box, variant))
        grant(call, item, 1);
}

Json getItemByType(Call& call) {
    Theft& theft = theftOf(call, call.player.uid);
    if (!theft.home(call.now))
        call.refuse("宝箱尚未运回");
    // Both this and the grant have to come before the reset below, which clears the box and its
    // variant.
    const Json::Array contents = contentsOf(theft.box, theft.variant);
    grantContents(call, theft.box, theft.variant);
    // Ends the run by setting everything not named here to its default, while the week, the counts
    // left and the attacks not yet told are carried over.
    theft = {.week = theft.week, .thefts = theft.thefts, .attacks = theft.attacks, .unseen = theft.unseen};
    thievesOf(call).players.erase(call.player.uid);
    return done(contents);
}

// The box that the thief carried goes to the guard who wins.
Json pvsteal(Call& call, Whole thief) {
    const TheftMember member = theftMemberOf(call);
    if (!member.guards)
        call.refuse("只有本国成员才能守卫皇宫");
    if (!theftOpen(call.now))
        call.refuse("活动20点30分开始");
    Theft& own = theftOf(call, call.player.uid);
    if (own.attacks <= 0)
        call.refuse("您的攻击次数已用完");
    const bool computer = isComputerPlayer(thief);
    const std::vector<Whole> computers = computerThieves(call, member.countries);
    // The uid comes from the client, so it must be in the palace now: a computer-run thief in the
    // current list of those, a real one among the players who have started a run.
    if (computer ? std::ranges::find(computers, thief) == computers.end()
                 : !thievesOf(call).players.contains(thief))
        call.refuse("该窃贼已经离开皇宫");
    // Read before the fight, so the prize is what the thief carried when the attack began.
    // Computer-run thieves always carry variant 1.
    const int box = computer ? computerBox(thief) : theftOf(call, thief).box;
    const int variant = computer ? 1 : theftOf(call, thief).variant;
    // An attack is used up whether the guard wins or loses.
    --own.attacks;
    const StealFight fight = attackThief(call, call.player.uid, thief);
    // Stays empty when the guard loses, and the reply then shows no items.
    Json::Array won;
    if (fight.guardWon) {
        won = contentsOf(box, variant);
        grantContents(call, box, variant);
    }
    return done(singleStageRecord("pvsteal", fight.outcome, {.items = won}, call.player.nowmid), won);
}

} // namespace

void addPalaceTheftCommands(Commands& commands) {
    commands.add("getStealInfo", getStealInfo);
    commands.add("getStealLogId", getStealLogId);
    commands.add("startSteal", startSteal);
    commands.add("randBox30", randBox30);
    commands.add("randBox", randBox);
    commands.add("goHome", goHome);
    commands.add("getItemByType", getItemByType);
    commands.add("pvsteal", pvsteal);
    commands.add("getLogByID", keptReplay<StealLog>);
}

} // namespace kestrel::server
