// The reward records of the events and shortcut banners, on the weekly schedule of their table, and the
// record of each event for its dialog.
#include "server/game/EventCalendar.h"
#include "server/game/Wallet.h"

#include <utility>

namespace kestrel::server {
namespace {

constexpr int eventCount = 17;
constexpr int milestonesEvent = 9; // answered by the level milestones
constexpr int storeOfferEvent = 8; // names the store it is asked from
// Their records are the lucky draw's and the wheel's own.
constexpr std::array answeredByTheirOwn{10, 12};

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

// The event's status and its record; refused while it is closed or not held.
Json eventInfo(Call& call, int number) {
    return done(giftRecord(call, openEvent(call, number)));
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
        if (number != milestonesEvent && number != storeOfferEvent &&
            std::ranges::find(answeredByTheirOwn, number) == answeredByTheirOwn.end())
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
