// The lucky draw's two armouries and the wheel of fortune, on the odds that the client shows.
#include "model/DrawRules.h"
#include "server/game/Equipment.h"
#include "server/game/EventCalendar.h"
#include "server/game/FestivalEvents.h"
#include "server/game/Wallet.h"

#include <numeric>

namespace kestrel::server {
namespace {

// Sent in place of the ready tokens, the period and the seconds until closing while the wheel
// event is not running.
constexpr Whole closed = -1;

// The number is 1 once today's free draw is spent and 0 while it can still be had.
Json luckyDrawInfo(Call& call) {
    openEvent(call, luckyDrawEvent);
    return done(call.ownToday<FreeDraw>().used ? 1 : 0);
}

// One piece of the pool, for the hero's job: orange or purple, of the pool's lower or higher level.
EquipRecord drawPiece(Call& call, const draws::DrawPool& pool, bool promised) {
    const draws::DrawLevels levels = draws::levelsOf(pool, call.player.ulv);
    // A promised piece rolls neither chance, since || stops at promised: it is orange and of the
    // higher level. For the others the two rolls are independent, so an orange piece may be of the
    // lower level and a purple one of the higher.
    const bool orange = promised || call.random.chance(pool.orangeChance);
    const bool higher = promised || call.random.chance(pool.higherLevelChance);
    const EquipRow& kind =
        equipTemplate(call.tables, call.player.ujob, call.random.pick(EquipType::all),
                      higher ? levels.higher : levels.lower, orange ? Quality::orange : Quality::purple);
    EquipRecord piece = makeEquipment(call, kind.eid);
    rollSecondaryAttributes(call, piece);
    return putInBagIfRoom(call, piece);
}

// PoolNumber counts from 1, while draws::pools is indexed from 0.
template <int PoolNumber>
Json drawOne(Call& call) {
    openEvent(call, luckyDrawEvent);
    const draws::DrawPool& pool = draws::pools[PoolNumber - 1];
    Whole price = pool.singlePrice;
    // Only the pool whose number is freePool has a free draw, once a day. The price then falls to
    // 0 and the charge below still runs, so the client is told the price that was really taken.
    if (FreeDraw& free = call.ownToday<FreeDraw>(); pool.number == draws::freePool && !free.used) {
        free.used = true;
        price = 0;
    }
    charge(call, ItemId::diamonds, price);
    return done(price, drawPiece(call, pool, false));
}

// Ten pieces for one price. This leaves the free draw alone, so it can still be used on the same
// day.
template <int PoolNumber>
Json drawTen(Call& call) {
    openEvent(call, luckyDrawEvent);
    const draws::DrawPool& pool = draws::pools[PoolNumber - 1];
    charge(call, ItemId::diamonds, pool.tenPrice);
    std::vector<EquipRecord> pieces;
    // The place equal to promisedPiece is sure to be orange and of the higher level; the other
    // places go by the pool's odds.
    for (int place = 0; place < draws::piecesInTen; ++place)
        pieces.push_back(drawPiece(call, pool, place == draws::promisedPiece));
    return done(pool.tenPrice, pieces);
}

// The values are, in order, the tokens ready to collect, the seconds per token, the tokens owned,
// the spins paid with diamonds and the seconds until the event closes.
Json wheelInfo(Call& call) {
    const ActivityRow* row = eventRow(call, wheelEvent);
    if (!row || secondsUntilOpen(call, *row) > 0) {
        // Outside the event the kept record is read as it is, without wheelOf, and the counts that
        // only make sense in a running event are sent as closed.
        const Wheel& kept = call.own<Wheel>();
        return done(closed, closed, kept.owned, kept.diamondSpins, closed);
    }
    const Wheel& wheel = wheelOf(call);
    const WheelTokens due = tokensDue(call, wheel);
    return done(due.ready, due.periodSeconds, wheel.owned, wheel.diamondSpins,
                secondsUntilClosed(call, *row));
}

Json collectTokens(Call& call) {
    Wheel& wheel = wheelOf(call);
    // Taken before countedFrom moves, because tokensDue works from the wheel's present state.
    const Whole ready = tokensDue(call, wheel).ready;
    wheel.owned += ready;
    // The start moves by the periods paid for and not to the present. With 2 tokens ready it moves
    // by 2 * tokenPeriodSeconds, so time beyond those periods still counts towards the next token.
    wheel.countedFrom += ready * draws::tokenPeriodSeconds;
    return done(ready);
}

// A weighted choice: the roll is lowered by each sector's weight until it reaches 0 or less. With
// weights 5, 3 and 2, a roll of 7 becomes 2, then -1, and so takes the second sector, as do 6 and
// 8.
int spunItem(Call& call) {
    const int total = std::accumulate(draws::wheelWeights.begin(), draws::wheelWeights.end(), 0);
    int roll = call.random.between(1, total);
    for (int sector = 0; sector < draws::sectors; ++sector) {
        roll -= draws::wheelWeights[sector];
        if (roll <= 0)
            return draws::wheelItems[sector];
    }
    return draws::wheelItems.back();
}

// For a token while there is one, else for diamonds.
Json spinWheel(Call& call) {
    Wheel& wheel = wheelOf(call);
    if (wheel.owned > 0) {
        // Tokens go first, and a spin paid with one does not count towards mostDiamondSpins.
        --wheel.owned;
    } else if (wheel.diamondSpins < draws::mostDiamondSpins) {
        charge(call, ItemId::diamonds, draws::diamondSpinPrice);
        ++wheel.diamondSpins;
    } else {
        call.refuse("当前粽子个数与钻石次数不足");
    }
    const int item = spunItem(call);
    grant(call, item, draws::itemsEachSpin);
    return done(item);
}

} // namespace

void addDrawEventCommands(Commands& commands) {
    commands.add("Act10Info", luckyDrawInfo);
    // The commands ending in H draw from the second pool, the others from the first.
    commands.add("getAct10one", drawOne<1>);
    commands.add("getAct10oneH", drawOne<2>);
    commands.add("getAct10Ten", drawTen<1>);
    commands.add("getAct10TenH", drawTen<2>);
    commands.add("Act12Info", wheelInfo);
    commands.add("getAct12award", collectTokens);
    commands.add("Act12Rand", spinWheel);
}

} // namespace kestrel::server
