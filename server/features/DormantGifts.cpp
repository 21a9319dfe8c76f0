// The day's login gift and the report of how often the event list was opened, which no screen sends today.
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

constexpr Whole loginGiftGoldPerLevel = 200;
constexpr Whole loginGiftDiamonds = 10;
constexpr double loginGiftPieceChance = 0.1;

struct LoginGiftDay {
    static constexpr auto kind = "loginGiftDay";
    bool taken = false;
};

void describe(Archive& field, LoginGiftDay& day) {
    field("taken", day.taken);
}

Json getGift(Call& call) {
    if (std::exchange(call.ownToday<LoginGiftDay>().taken, true))
        call.refuse("今天已经领取过了");
    const Whole gold = loginGiftGoldPerLevel * call.player.ulv;
    grant(call, ItemId::gold, gold);
    grant(call, ItemId::diamonds, loginGiftDiamonds);
    Json::Array equip{0};
    if (call.random.chance(loginGiftPieceChance))
        equip = {1, Archive::save(putInBagIfRoom(call, makeOrangeForHero(call)))};
    return done(Record{{"coin", gold}, {"g", loginGiftDiamonds}, {"equip", equip}});
}

Json logTimes(Call& /*call*/, int /*listShown*/, int /*rankingOpened*/) {
    return done();
}

} // namespace

void addDormantGiftCommands(Commands& commands) {
    commands.add("getGift", getGift);
    commands.add("logTimes", logTimes);
}

} // namespace kestrel::server
