/*
 * Reads reward records from server replies, sorts them into kinds by the range of their gid, and
 * turns them into the markers and red dots of EventMarkers. noteEvents and noteGrowthTasks each
 * work out one dot and hand the other back as it was. Both end in setDots, which stores the pair
 * and calls changed().
 */
#include "model/Gifts.h"

#include "core/Value.h"
#include "model/EventMarkers.h"

#include <algorithm>

namespace kestrel {
namespace {

// The ranges are half-open: 89999 is an event, 90000 to 99999 are unlisted, 100000 to 109999 are
// banners, and 110000 is unlisted again.
constexpr int firstEventGid = 80000;
constexpr int firstUnlistedGid = 90000;
constexpr int firstBannerGid = 100000;
constexpr int afterLastBannerGid = 110000;
constexpr int gidsOfATaskKind = 1000;
constexpr int gidsOfAnEvent = 10000;
// Keeps event 5 and banner 5 apart in the one set of markers, as 5 and 1005.
constexpr int firstBannerMarker = 1000;
constexpr int eventDotLevel = 18;

} // namespace

GiftRecord GiftRecord::from(const Value& record) {
    GiftRecord gift;
    gift.gid = record["gid"].integer();
    gift.name = record["name"].text();
    gift.pindex = record["pindex"].integer();
    gift.stat = record["stat"].integer();
    gift.gift = record["gift"].listOf(RewardEntry::fromPreview);
    gift.tsleft = record["tsleft"].number();
    return gift;
}

std::vector<GiftRecord> GiftRecord::listOf(const Value& reply) {
    return reply[2].listOf(GiftRecord::from);
}

GrowthTaskCounts GrowthTaskCounts::from(const Value& counts) {
    return {counts["all"].integer(), counts["now"].integer()};
}

GiftKind GiftRecord::kind() const {
    if (gid < firstEventGid)
        return GiftKind::growthTask;
    if (gid < firstUnlistedGid)
        return GiftKind::event;
    if (gid >= firstBannerGid && gid < afterLastBannerGid)
        return GiftKind::banner;
    return GiftKind::unlisted;
}

int GiftRecord::taskKind() const {
    return gid / gidsOfATaskKind;
}

int GiftRecord::number() const {
    // Serves events and banners alike, since both ranges start at a multiple of 10000: 80005 and
    // 100005 both give 5.
    return gid % gidsOfAnEvent;
}

std::optional<int> GiftRecord::marker() const {
    if (!isOpen())
        return std::nullopt;
    switch (kind()) {
    case GiftKind::event:
        return gid - firstEventGid;
    case GiftKind::banner:
        return gid - firstBannerGid + firstBannerMarker;
    default:
        return std::nullopt;
    }
}

void EventMarkers::noteEvents(const std::vector<GiftRecord>& records, int playerLevel) {
    bool anyListed = false;
    for (const GiftRecord& record : records) {
        const GiftKind kind = record.kind();
        // A record that is not open yet counts towards the dot, although marker() gives nothing
        // for it.
        anyListed = anyListed || kind == GiftKind::event || kind == GiftKind::banner;
        if (const std::optional<int> marker = record.marker())
            markers_.insert(*marker);
    }
    // Below level 18 the markers are still collected; only the dot stays off.
    setDots(anyListed && playerLevel >= eventDotLevel, growthTaskDot_);
}

void EventMarkers::noteGrowthTasks(const std::vector<GiftRecord>& records) {
    // Judges by stat alone, not by kind(). An empty list puts the dot out.
    setDots(eventDot_, std::ranges::any_of(records, &GiftRecord::isClaimable));
}

void EventMarkers::resetLogin() {
    markers_.clear();
    setDots(false, false);
}

void EventMarkers::setDots(bool eventDot, bool growthTaskDot) {
    eventDot_ = eventDot;
    growthTaskDot_ = growthTaskDot;
    changed();
}

} // namespace kestrel
