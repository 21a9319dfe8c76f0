/*
 * Keeps two tallies of topped-up diamonds: one per player by day, and one for the whole realm by
 * player, which covers the current week only. recordTopUp adds to both. The sums and day counts
 * read the first, the ranking reads the second.
 */
#include "server/game/TopUps.h"

#include "model/RechargeRules.h"
#include "server/frame/Archive.h"
#include "server/game/EventSchedule.h"
#include "server/game/Mailbox.h"

namespace kestrel::server {
namespace {

constexpr Whole daysInTopUpWeek = 7;
// Day 0 began on a Thursday, three days after a Monday.
constexpr Whole daysFromMondayOfDayZero = 3;

struct TopUpDays {
    static constexpr auto kind = "topUpDays";
    std::map<Whole, Whole> diamondsOfDay;
};

void describe(Archive& field, TopUpDays& days) {
    field("diamondsOfDay", days.diamondsOfDay);
}

// The realm's top-ups of one week, by player.
struct WeeksTopUps {
    static constexpr auto kind = "weeksTopUps";
    Whole firstDay = 0;
    std::map<Whole, Whole> diamondsOf;
};

void describe(Archive& field, WeeksTopUps& week) {
    field("firstDay", week.firstDay);
    field("diamondsOf", week.diamondsOf);
}

// Starts an empty tally once the week has changed. Reader and writer both come through here, so
// neither sees last week's numbers.
WeeksTopUps& weeksTopUps(Visit& visit) {
    WeeksTopUps& week = visit.store.open<WeeksTopUps>();
    if (week.firstDay != eventWeekFirstDay(visit))
        week = {.firstDay = eventWeekFirstDay(visit)};
    return week;
}

struct StoreOfferGiftDay {
    static constexpr auto kind = "storeOfferGiftDay";
    bool mailed = false;
};

void describe(Archive& field, StoreOfferGiftDay& day) {
    field("mailed", day.mailed);
}

constexpr int storeOfferGid = firstEventGid + 8;

void mailStoreOfferGift(Call& call) {
    // Sets the mark and tests its old value in one step, so a second payment on the same day stops
    // here.
    if (std::exchange(call.ownToday<StoreOfferGiftDay>().mailed, true))
        return;
    Letter gift{.text = {.key = "超值礼包的充值赠礼"}};
    for (const ActivityTierRow& row : call.tables.cfg_activity_tier)
        if (row.gid == storeOfferGid)
            gift.items[row.itemid] += row.count;
    // Rows with the same item have been summed into one entry; with no rows for the offer there is
    // no letter.
    if (!gift.items.empty())
        deliver(call, call.player.uid, std::move(gift));
}

} // namespace

void recordTopUp(Call& call, Whole diamonds, double price) {
    call.own<TopUpDays>().diamondsOfDay[call.day()] += diamonds;
    weeksTopUps(call).diamondsOf[call.player.uid] += diamonds;
    if (price == recharge::storeOfferPrice)
        mailStoreOfferGift(call);
}

Whole eventWeekFirstDay(const Visit& visit) {
    const Whole day = visit.day();
    // Day 4 is a Monday: (4 + 3) % 7 is 0, so it is its own first day. For Sunday, day 10, the
    // remainder is 6, which leads back to 4.
    return day - (day + daysFromMondayOfDayZero) % daysInTopUpWeek;
}

Whole eventWeekEnd(const Visit& visit) {
    // The rest of today plus the full days after it: six on a Monday, none on a Sunday.
    return visit.now + visit.secondsToNextDay() +
           (eventWeekFirstDay(visit) + daysInTopUpWeek - visit.day() - 1) * secondsPerDay;
}

Whole diamondsToppedUpSince(Call& call, Whole firstDay) {
    const auto& days = call.own<TopUpDays>().diamondsOfDay;
    Whole sum = 0;
    // The map is ordered by day, so this takes firstDay itself and all later days.
    for (auto day = days.lower_bound(firstDay); day != days.end(); ++day)
        sum += day->second;
    return sum;
}

int daysToppedUpSince(Call& call, Whole firstDay) {
    const auto& days = call.own<TopUpDays>().diamondsOfDay;
    // A day has one entry however many payments it saw, so the entries are the days.
    return static_cast<int>(std::distance(days.lower_bound(firstDay), days.end()));
}

std::vector<std::string> weeksTopToppers(Visit& visit, std::size_t most) {
    std::vector<std::pair<Whole, Whole>> toppers(weeksTopUps(visit).diamondsOf.begin(),
                                                 weeksTopUps(visit).diamondsOf.end());
    // Equal amounts keep the map's order, the lower uid first.
    std::ranges::stable_sort(toppers, std::greater{}, &std::pair<Whole, Whole>::second);
    std::vector<std::string> names;
    for (const auto& [uid, diamonds] : toppers) {
        if (names.size() >= most)
            break;
        names.push_back(visit.store.open<Player>(uid).uname);
    }
    return names;
}

} // namespace kestrel::server
