// The reward records of the events and shortcut banners, on the weekly schedule of their table, and the
// record of each event for its dialog.
#include "server/game/EventSchedule.h"
#include "server/game/GrowthTasks.h"
#include "server/game/Wallet.h"

#include <algorithm>
#include <utility>

namespace kestrel::server {
namespace {

constexpr int eventCount = 17;
// Answered by the files of their own events.
constexpr std::array ownRecords{1, 2, 3, 6, 8, 9, 13, 15};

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
    return giftInfoPayload(call);
}

// The event's status and its record; refused while it is closed or not held.
Json eventInfo(Call& call, int number) {
    return done(giftRecord(call, requireOpenEvent(call, number)));
}

template <int number>
Json eventInfoOf(Call& call) {
    return eventInfo(call, number);
}

template <int... numbers>
void addEventInfo(Commands& commands, std::integer_sequence<int, numbers...>) {
    const auto add = [&commands](int number, auto handler) {
        if (std::ranges::find(ownRecords, number) == ownRecords.end())
            commands.add(fmt::format("Act{}Info", number), handler);
    };
    (add(numbers + 1, eventInfoOf<numbers + 1>), ...);
}

} // namespace

Json giftInfoPayload(Call& call) {
    Json::Array records = growthTaskRecords(call);
    for (const ActivityRow& row : call.tables.cfg_activity)
        records.push_back(giftRecord(call, row));
    const bool hasPaid = call.player.vippay > 0;
    return done(records, hasPaid, 0, growthTaskCounts(call), hasPaid);
}

void addEventCommands(Commands& commands) {
    commands.add("getGiftInfoNew", getGiftInfoNew);
    addEventInfo(commands, std::make_integer_sequence<int, eventCount>());
}

} // namespace kestrel::server
