// The store offer's limited items, a few a day for diamonds, and the limited offer's two packs, a number a
// week, the first pack once for nothing.
#include "model/RechargeRules.h"
#include "server/game/EventCalendar.h"
#include "server/game/TopUps.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Serves two events, each with a command that shows its state and one that buys, and all of them
// call openEvent first. Purchases are counted by position, from 1, in StoreOfferDay for the day
// and in PackWeek for the event week, while FreePack has no period, so its pack is free only once.
// A purchase checks the position and then the limit before it counts, takes any price and grants.
// The position also picks the item, so the item arrays must keep the order of the limits and
// prices in recharge.
enum PackEvent { storeOffer = 8, packOffer = 15 };

struct LimitedItem {
    int itemid = 0;
    Whole count = 0;
    Whole diamonds = 0;
};

// Each entry is the item, how many of it, and the price of the lot: five of the first cost 60
// diamonds together.
constexpr std::array<LimitedItem, 2> limitedItems{
    {{ItemId::blessingOil, 5, 60}, {ItemId::luckyCharm, 1, 150}}};
// The diamonds are 0 because a pack's price is taken from recharge::packs. buyAct15Item accepts as
// many positions as that list has, so there must be contents here for each of them.
constexpr std::array<LimitedItem, 2> packContents{
    {{ItemId::mountStone, 10, 0}, {ItemId::artifactFragment, 20, 0}}};
constexpr std::size_t giftsShown = 3;

struct StoreOfferDay {
    static constexpr auto kind = "storeOfferDay";
    std::map<int, int> bought; // by position, from 1
};

void describe(Archive& field, StoreOfferDay& day) {
    field("bought", day.bought);
}

struct PackWeek {
    static constexpr auto kind = "packWeek";
    Whole firstDay = 0;
    std::map<int, int> bought; // by position, from 1
};

void describe(Archive& field, PackWeek& week) {
    field("firstDay", week.firstDay);
    field("bought", week.bought);
}

struct FreePack {
    static constexpr auto kind = "freePack";
    bool taken = false;
};

void describe(Archive& field, FreePack& pack) {
    field("taken", pack.taken);
}

// Nothing runs when a week ends; the counts are dropped here, on the first use in a new event
// week. Reach the record through this function, or last week's purchases would still count against
// the limits.
PackWeek& packWeek(Call& call) {
    PackWeek& week = call.own<PackWeek>();
    if (week.firstDay != eventWeekFirstDay(call))
        week = {.firstDay = eventWeekFirstDay(call)};
    return week;
}

// The gift of the store's top-up, as its table lists it.
Json storeOfferGifts(const Visit& visit) {
    Json::Array gifts;
    // Takes the first giftsShown rows of the event's group, in table order.
    for (const ActivityTierRow& row : visit.tables.cfg_activity_tier)
        if (row.gid == firstEventGid + storeOffer && gifts.size() < giftsShown)
            gifts.push_back(rewardEntry(row.itemid, row.count));
    return gifts;
}

Json act8Info(Call& call, int /*appStore*/) {
    openEvent(call, storeOffer);
    Json::Array offers;
    for (const LimitedItem& item : limitedItems)
        offers.push_back(Record{{"itemid", item.itemid}, {"count", item.count}, {"ug", item.diamonds}});
    // Not const, because bought[1] adds a missing position with a count of 0.
    auto& bought = call.ownToday<StoreOfferDay>().bought;
    return done(recharge::storeOfferPrice, storeOfferGifts(call), offers, bought[1], bought[2],
                call.secondsToNextDay());
}

Json buyAct8Item(Call& call, int position) {
    openEvent(call, storeOffer);
    // Checked before the map is used, so a wrong position leaves no entry behind and never reaches
    // the arrays below.
    if (position < 1 || position > static_cast<int>(limitedItems.size()))
        call.refuse("没有这件物品");
    // A reference into the day's record, so the increment below is kept. With a limit of 3, counts
    // of 0, 1 and 2 pass and a fourth purchase is refused.
    int& bought = call.ownToday<StoreOfferDay>().bought[position];
    if (bought >= recharge::limitedItemPurchases.at(position - 1))
        call.refuse("达到限购上限");
    ++bought;
    const LimitedItem& item = limitedItems.at(position - 1);
    charge(call, ItemId::diamonds, item.diamonds);
    grant(call, item.itemid, item.count);
    return done(item.itemid, item.count);
}

Json act15Info(Call& call) {
    openEvent(call, packOffer);
    PackWeek& week = packWeek(call);
    // Sent as 1 once the free pack has been taken, and as 0 until then.
    const int freeOpen = call.own<FreePack>().taken ? 1 : 0;
    return done(Record{{"time", eventWeekEnd(call) - call.now},
                       {"act15first", freeOpen},
                       {"one", week.bought[1]},
                       {"two", week.bought[2]}});
}

Json buyAct15Item(Call& call, int pack) {
    openEvent(call, packOffer);
    if (pack < 1 || pack > static_cast<int>(recharge::packs.size()))
        call.refuse("没有这个礼包");
    int& bought = packWeek(call).bought[pack];
    if (bought >= recharge::packs.at(pack - 1).limit)
        call.refuse("达到限购上限");
    ++bought;
    bool& freeTaken = call.own<FreePack>().taken;
    // The free pack has already been added to the week's count above, so it uses up one of the
    // first pack's purchases for that week.
    if (pack == 1 && !freeTaken)
        freeTaken = true;
    else
        charge(call, ItemId::diamonds, recharge::packs.at(pack - 1).price);
    const LimitedItem& contents = packContents.at(pack - 1);
    return done(grantEntry(call, contents.itemid, contents.count));
}

} // namespace

void addPackEventCommands(Commands& commands) {
    commands.add("Act8Info", act8Info);
    commands.add("buyAct8Item", buyAct8Item);
    commands.add("Act15Info", act15Info);
    commands.add("buyAct15Item", buyAct15Item);
}

} // namespace kestrel::server
