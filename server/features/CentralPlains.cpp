// The Central Plains war: its sign-up and cheers, the war while it is fought, its result, the coins of a war
// won, and the player's battles, each replayable.
#include "server/game/CentralPlains.h"
#include "server/frame/Deferred.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Of "getYvyinfo".
enum class Stage { signUp = 1, fighting = 2, ended = 3 };

// Country 0 means that no country holds the emperor's side; it is sent as cid 0, and joinYvy
// refuses sign-ups meanwhile.
Whole mainCid(const CentralPlainsWar& war) {
    return war.mainCountry == 0 ? 0 : countryId(war.mainCountry);
}

// The emperor's camp, then the alliance's; `isover` 1 for the camp that lost.
Json camps(const CentralPlainsWar& war) {
    // Until a war with a main country has been fought, both camps carry `isover` 0. After that
    // exactly one has 1: the alliance's if `mainWon`, otherwise the emperor's.
    const bool over = war.fought && war.mainCountry != 0;
    return Json::Array{Record{{"cid", mainCid(war)}, {"isover", over && !war.mainWon ? 1 : 0}},
                       Record{{"cid", 0}, {"isover", over && war.mainWon ? 1 : 0}}};
}

// The answer's length depends on the stage, its first element: eight values before the start,
// three while the war has begun but is not fought out, four afterwards.
Json getYvyinfo(Call& call) {
    memberCountry(call);
    const CentralPlainsWar& war = centralPlainsOf(call);
    const bool rewardWaits = war.awards.contains(call.player.uid);
    if (call.now < war.start) {
        // Cheers are looked up by the war's start, here and in cheerYvyNew alike, so the client
        // sees those given for this war.
        const Cheers& cheers = cheersFor(call.own<CentralPlainsCheers>().cheers, war.start);
        return list(static_cast<int>(Stage::signUp), camps(war), war.start - call.now,
                    fightsInWar(call, war, call.player.uid) ? 1 : 0, mainCid(war), rewardWaits ? 1 : 0,
                    cheers.list().text(), cheers.used);
    }
    if (!war.fought)
        return list(static_cast<int>(Stage::fighting), camps(war), mainCid(war));
    return list(static_cast<int>(Stage::ended), camps(war), mainCid(war), rewardWaits ? 1 : 0);
}

Json joinYvy(Call& call) {
    memberCountry(call);
    CentralPlainsWar& war = centralPlainsOf(call);
    if (war.mainCountry == 0)
        call.refuse("暂无比赛");
    // Takes the seconds left until the start, which turn negative once the war has begun.
    if (!signUpOpen(war.start - call.now))
        call.refuse("报名结束");
    if (fightsInWar(call, war, call.player.uid))
        call.refuse("你已经报名了");
    requireArenaPlace(call);
    war.signedUp.insert(call.player.uid);
    return done();
}

Json cheerYvyNew(Call& call) {
    memberCountry(call);
    const CentralPlainsWar& war = centralPlainsOf(call);
    if (!fightsInWar(call, war, call.player.uid))
        call.refuse("请先加入战斗");
    // The start second itself is already too late, matching getYvyinfo, which leaves the sign-up
    // stage at that same second.
    if (call.now >= war.start)
        call.refuse("比赛已经开始,不能再鼓舞");
    return cheer(call, cheersFor(call.own<CentralPlainsCheers>().cheers, war.start));
}

Json getYvyAward(Call& call) {
    CentralPlainsWar& war = centralPlainsOf(call);
    // The entry is the claim itself. Once it is erased, a second request gets the same refusal as
    // a player who never had an award.
    const auto award = war.awards.find(call.player.uid);
    if (award == war.awards.end())
        call.refuse("您已领过奖励或比赛失败没有奖励");
    // Copied first, because the erase invalidates `award`.
    const Whole coins = award->second;
    war.awards.erase(award);
    grant(call, ItemId::gold, coins);
    return done(coins);
}

Json getYvyList(Call& call) {
    const CentralPlainsWar& war = centralPlainsOf(call);
    Json::Array rows;
    // A player may stand on either side of a battle, so both uids are compared. Only the logid is
    // sent, for yvyReplay to fetch the fight.
    for (const CentralPlainsBattle& battle : war.battles)
        if (battle.mainUid == call.player.uid || battle.allianceUid == call.player.uid)
            rows.push_back(Record{{"logid", battle.logid}});
    return done(rows);
}

Json yvyReplay(Call& call, Whole logid) {
    return replayOf(call, centralPlainsOf(call).replays, logid);
}

} // namespace

void addCentralPlainsActions(DeferredActions& actions) {
    // Opening the war is the action's whole work: the number and the data passed along are
    // ignored, and so is the result.
    actions.add(centralPlainsAction, [](Visit& visit, Whole, const Json&) { centralPlainsOf(visit); });
}

void addCentralPlainsCommands(Commands& commands) {
    commands.add("getYvyinfo", getYvyinfo);
    commands.add("joinYvy", joinYvy);
    commands.add("cheerYvyNew", cheerYvyNew);
    commands.add("getYvyAward", getYvyAward);
    commands.add("getYvyList", getYvyList);
    commands.add("yvyReplay", yvyReplay);
}

} // namespace kestrel::server
