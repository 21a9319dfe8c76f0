#pragma once

#include "model/Records.h"

#include <optional>
#include <string>
#include <vector>

// The player's reward records, the list of "getGiftInfoNew": growth tasks, events and shortcut banners. The
// markers and red dots that the main page makes of them are in model/EventMarkers.h.
namespace kestrel {

enum class GiftKind { growthTask, event, banner, unlisted };

// The `stat` of a growth task.
namespace GiftStat {
inline constexpr int notDone = 0;
inline constexpr int goTo = 1;
inline constexpr int claimable = 2;
} // namespace GiftStat

struct GiftRecord {
    int gid = 0;
    std::string name;
    int pindex = 0; // picture number
    int stat = 0;
    std::vector<RewardEntry> gift; // in the preview form
    double tsleft = 0;             // seconds until it opens

    static GiftRecord from(const Value& record);
    // The records of a list reply, position 2.
    static std::vector<GiftRecord> listOf(const Value& reply);

    GiftKind kind() const;
    bool isOpen() const { return tsleft <= 0; }
    bool isClaimable() const { return stat == GiftStat::claimable; }
    // Of a growth task.
    int taskKind() const;
    // N of event N, or n of banner 100000 + n.
    int number() const;
    // N for an open event N, 1000 + n for an open banner 100000 + n; none for anything else.
    std::optional<int> marker() const;
};

// The growth tasks that earn the bonus, and those done: position 5 of the list reply.
struct GrowthTaskCounts {
    int all = 0;
    int now = 0;
    static GrowthTaskCounts from(const Value& counts);
};

} // namespace kestrel
