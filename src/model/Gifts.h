#pragma once

#include "engine/base/Lifetime.h"
#include "model/Records.h"

#include <set>

// The player's reward records, the list of "getGiftInfoNew": growth tasks, events and shortcut banners, and
// the markers and red dots that the main page makes of them.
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

// The markers that other screens read.
namespace Marker {
inline constexpr int mountRankingEvent = 5;
inline constexpr int mercenaryEvent = 7;
inline constexpr int mountBanner = 1003;
inline constexpr int coinBanner = 1011;
} // namespace Marker

// Markers, once set, stay until logout; the two red dots follow the latest list.
class EventMarkers {
public:
    // Sets the markers of the open events and banners; the event dot needs one of either, and the level.
    void noteEvents(const std::vector<GiftRecord>& records, int playerLevel);
    // The growth-task dot: some record can be claimed.
    void noteGrowthTasks(const std::vector<GiftRecord>& records);
    // The event list has been opened, or a refusal came.
    void hideEventDot() { setDots(false, growthTaskDot_); }
    void hideGrowthTaskDot() { setDots(eventDot_, false); }
    void resetLogin();

    bool has(int marker) const { return markers_.contains(marker); }
    bool eventDot() const { return eventDot_; }
    bool growthTaskDot() const { return growthTaskDot_; }

    // After any change.
    Signal<> changed;

private:
    void setDots(bool eventDot, bool growthTaskDot);

    std::set<int> markers_;
    bool eventDot_ = false;
    bool growthTaskDot_ = false;
};

} // namespace kestrel
