// The caravan escort: the day's five trips of two hours on the server's clock, started with one command,
// and the reward of each finished trip, collected one at a time.
#include "server/game/Caravans.h"
#include "model/ClubRules.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// A caravan that has not started is sent as if its first trip were over, so that the client's count is
// below zero: that is how it knows.
constexpr Whole unstartedTs = Caravan::tripSeconds + 1;

Club& caravanClub(Call& call) {
    Club& club = ownClub(call);
    if (club.clv < Caravan::openingClubLevel)
        call.refuse("公会等级2级开放商队");
    return club;
}

// Leaving the club ends the day's escort and forfeits what was not collected.
bool isForfeited(const Club& club, const CaravanDay& caravan) {
    return caravan.startts != 0 && caravan.cid != club.cid;
}

Json getCarInfo(Call& call) {
    const Club& club = caravanClub(call);
    CaravanDay& caravan = caravanOf(call, call.player.uid);
    const bool forfeited = isForfeited(club, caravan);
    const int finished = forfeited ? Caravan::trips : tripsDone(call, caravan);
    const int cared = forfeited ? Caravan::trips : caravan.cared;
    const TripReward next = tripReward(call, club, call.player.uid, caravan.robbed.contains(cared + 1));
    return done(Record{{"x", finished},
                       {"ts", caravan.startts == 0 ? unstartedTs : call.now - caravan.startts},
                       {"startts", caravan.startts},
                       {"iscar", caravan.startts == 0 ? 0 : 1},
                       {"cared", cared},
                       {"coin", next.gold},
                       {"count", next.prestige},
                       {"clubexp", next.clubexp},
                       {"expadd", caravanBonus(club)},
                       {"carlv", club.carlv},
                       {"carexp", club.carexp},
                       {"maxexp", caravanNeed(club)},
                       {"carlimit", club.caravans}});
}

Json clubCar(Call& call) {
    Club& club = caravanClub(call);
    CaravanDay& caravan = caravanOf(call, call.player.uid);
    if (caravan.startts != 0)
        call.refuse("今天已经护送过商队了");
    if (club.caravans >= club.maxcount())
        call.refuse("今天公会的商队已满");
    caravan.startts = call.now;
    caravan.cid = club.cid;
    ++club.caravans;
    call.store.open<RunningCaravans>().startedAt[call.player.uid] = call.now;
    return done();
}

// [1, gold, item id, item count, club experience]; the club experience comes as contribution too.
Json getCarReward(Call& call) {
    Club& club = caravanClub(call);
    CaravanDay& caravan = caravanOf(call, call.player.uid);
    if (isForfeited(club, caravan) || caravan.cared >= tripsDone(call, caravan))
        call.refuse("暂无可领取的奖励");
    const TripReward reward =
        tripReward(call, club, call.player.uid, caravan.robbed.contains(++caravan.cared));
    grant(call, ItemId::gold, reward.gold);
    grant(call, ItemId::prestige, reward.prestige);
    grantContribution(call, reward.clubexp);
    addClubExp(club, reward.clubexp);
    raiseCaravan(club, reward.clubexp);
    return done(reward.gold, ItemId::prestige, reward.prestige, reward.clubexp);
}

} // namespace

void addCaravanCommands(Commands& commands) {
    commands.add("getCarInfo", getCarInfo);
    commands.add("clubCar", clubCar);
    commands.add("getCarReward", getCarReward);
}

} // namespace kestrel::server
