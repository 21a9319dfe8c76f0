#pragma once

#include "engine/base/Lifetime.h"

#include <set>
#include <vector>

// The markers and red dots that the main page makes of the player's reward records (model/Gifts.h).
namespace kestrel {

struct GiftRecord;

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
