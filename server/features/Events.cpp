// The reward records of the events and shortcut banners, on the weekly schedule of their table, and the
// record of each event for its dialog.
#include "server/game/EventSchedule.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrel::server {
namespace {

constexpr int firstEventGid = 80000;
constexpr int eventCount = 17;
constexpr int milestonesEvent = 9; // answered by the level milestones
constexpr int storeOfferEvent = 8; // names the store it is asked from
// Answered with records of their own by the events' files.
constexpr std::array eventsWithRecords{4, 5, 7, 11, 14};
constexpr Whole daysInWeek = 7;
constexpr Whole firstDayOfWeek = 1; // Monday
// Day 0 began on a Thursday.
constexpr Whole weekdayOfDayZero = 4;

Whole weekday(Whole day) {
    return (day + weekdayOfDayZero - firstDayOfWeek) % daysInWeek + firstDayOfWeek;
}

bool isOpenOn(const ActivityRow& row, Whole day) {
    if (row.from == 0 && row.to == 0)
        return true;
    const Whole today = weekday(day);
    return row.from <= row.to ? today >= row.from && today <= row.to : today >= row.from || today <= row.to;
}

// 0 while open; else until the day break of its next day open.
Whole secondsUntilOpen(const Visit& visit, const ActivityRow& row) {
    const Whole today = visit.day();
    if (isOpenOn(row, today))
        return 0;
    Whole days = 1;
    while (days < daysInWeek && !isOpenOn(row, today + days))
        ++days;
    const Whole dayBreak = 6 * secondsPerHour;
    return (today + days) * secondsPerDay + dayBreak - visit.now;
}

// The rewards of the first tier, as a preview.
Json firstTierRewards(const Visit& visit, int gid) {
    Json::Array rewards;
    for (const ActivityTierRow& tier : visit.tables.cfg_activity_tier)
        if (tier.gid == gid && tier.tier == 1)
            rewards.push_back(rewardEntry(tier.itemid, tier.count));
    return rewards;
}

Json giftRecord(const Visit& visit, const ActivityRow& row) {
    Record record{{"gid", row.gid},
                  {"name", row.name},
                  {"pindex", row.pindex},
                  {"gift", firstTierRewards(visit, row.gid)}};
    if (const Whole tsleft = secondsUntilOpen(visit, row); tsleft > 0)
        record.push_back({"tsleft", tsleft});
    return record;
}

Json getGiftInfoNew(Call& call) {
    Json::Array records;
    for (const ActivityRow& row : call.tables.cfg_activity)
        records.push_back(giftRecord(call, row));
    const bool hasPaid = call.player.vippay > 0;
    const Record growthTasks{{"all", 0}, {"now", 0}};
    return done(records, hasPaid, 0, growthTasks, hasPaid);
}

} // namespace

void requireEventOpen(Call& call, int number) {
    const ActivityRow* row = call.tables.cfg_activity.find(firstEventGid + number);
    if (!row || secondsUntilOpen(call, *row) > 0)
        call.refuse("活动尚未开启");
}

namespace {

// The event's status and its record; refused while it is closed or not held.
Json eventInfo(Call& call, int number) {
    requireEventOpen(call, number);
    return done(giftRecord(call, *call.tables.cfg_activity.find(firstEventGid + number)));
}

template <int number>
Json eventInfoOf(Call& call) {
    return eventInfo(call, number);
}

Json storeOfferInfo(Call& call, int /*appStore*/) {
    return eventInfo(call, storeOfferEvent);
}

template <int... numbers>
void addEventInfo(Commands& commands, std::integer_sequence<int, numbers...>) {
    const auto add = [&commands](int number, auto handler) {
        const bool ownRecord = std::ranges::find(eventsWithRecords, number) != eventsWithRecords.end();
        if (number != milestonesEvent && number != storeOfferEvent && !ownRecord)
            commands.add(fmt::format("Act{}Info", number), handler);
    };
    (add(numbers + 1, eventInfoOf<numbers + 1>), ...);
}

} // namespace

void addEventCommands(Commands& commands) {
    commands.add("getGiftInfoNew", getGiftInfoNew);
    addEventInfo(commands, std::make_integer_sequence<int, eventCount>());
    commands.add("Act8Info", storeOfferInfo);
}

} // namespace kestrel::server
