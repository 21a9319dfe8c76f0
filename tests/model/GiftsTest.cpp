/*
 * Checks how gift records are read and sorted into kinds, and which markers and dots they light. A
 * GiftRecord derives its kind and marker from the gid. EventMarkers takes whole lists of records,
 * gathers their markers until resetLogin, but works out the event dot afresh from each list. It
 * signals changed, which the interface can follow.
 */
#include "model/Gifts.h"

#include "core/Value.h"

#include <gmock/gmock.h>

namespace kestrel {
namespace {

using testing::ElementsAre;

// Leaves tsleft at its default, which makes the record count as open.
GiftRecord openGift(int gid) {
    return {.gid = gid};
}

TEST(GiftRecords, TheRangeOfTheGidSaysWhatARecordIsAndWhichMarkerItSets) {
    struct Case {
        int gid;
        GiftKind kind;
        std::optional<int> marker;
    };
    // The rows sit at the edges of the ranges. An event's marker is the gid less 80000, a banner's
    // the gid less 99000, so 100003 sets 1003.
    const Case cases[] = {
        {1003, GiftKind::growthTask, std::nullopt},
        {1011, GiftKind::growthTask, std::nullopt},
        {79999, GiftKind::growthTask, std::nullopt},
        {80000, GiftKind::event, 0},
        {80005, GiftKind::event, 5},
        {89999, GiftKind::event, 9999},
        {90000, GiftKind::unlisted, std::nullopt},
        {99999, GiftKind::unlisted, std::nullopt},
        {100003, GiftKind::banner, 1003},
        {100011, GiftKind::banner, 1011},
        {109999, GiftKind::banner, 10999},
        {110000, GiftKind::unlisted, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(openGift(each.gid).kind(), each.kind) << each.gid;
        EXPECT_EQ(openGift(each.gid).marker(), each.marker) << each.gid;
    }
    // The kind of a growth task is its gid in thousands: 13002 is of kind 13.
    EXPECT_EQ(openGift(13002).taskKind(), 13);
    EXPECT_EQ(openGift(80017).number(), 17);
    // An event with time left on tsleft has not opened, so it has no marker although its gid would
    // give 5.
    EXPECT_EQ((GiftRecord{.gid = 80005, .tsleft = 1}).marker(), std::nullopt);
}

TEST(GiftRecords, ReadLeniently) {
    // Numbers may come as strings. Where count is an object instead of an amount, it is read as a
    // preview of a piece, with pcount as its star.
    const std::vector<GiftRecord> records = GiftRecord::listOf(Value::parse(R"([1, [
        {"gid": "80008", "name": "Feast", "pindex": "3", "tsleft": "59",
         "gift": [{"itemid": 2, "count": "50"}, {"itemid": 6, "count": {"eid": 11090, "pcount": 4, "sock": 2}}]},
        {"gid": 1003, "stat": 2}]])"));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].name, "Feast");
    EXPECT_FALSE(records[0].isOpen());
    ASSERT_EQ(records[0].gift.size(), 2);
    EXPECT_EQ(records[0].gift[0].count, 50);
    const EquipRecord& preview = records[0].gift[1].equip.value();
    EXPECT_EQ(preview.ceid, 11090);
    EXPECT_EQ(preview.star, 4);
    EXPECT_EQ(preview.sock, 2);
    EXPECT_TRUE(records[1].isClaimable());
}

// Gives the set markers in the order of the keys asked for, so the expected lists must follow that
// order.
std::vector<int> markersAmong(const EventMarkers& markers, std::initializer_list<int> keys) {
    std::vector<int> set;
    for (const int key : keys)
        if (markers.has(key))
            set.push_back(key);
    return set;
}

TEST(EventMarkers, OnlyOpenEventsAndBannersSetMarkersWhichStayUntilLogout) {
    EventMarkers markers;
    Lifetime lifetime;
    int changes = 0;
    markers.changed.connect(lifetime, [&] { ++changes; });

    // Marker 1003 comes from banner 100003, not from the growth task with gid 1003; the task 1011
    // has no banner beside it and shows that tasks set nothing. The event 80007 is still waiting,
    // so 7 stays clear.
    markers.noteEvents({openGift(1003),
                        openGift(1011),
                        {.gid = 80007, .tsleft = 30},
                        openGift(80005),
                        openGift(100003),
                        openGift(95000)},
                       18);
    EXPECT_THAT(markersAmong(markers, {5, 7, 1003, 1011, 15000, 21011}), ElementsAre(5, 1003));
    EXPECT_TRUE(markers.eventDot());

    // An empty list puts out the dot but keeps the markers, and it still signals changed; with the
    // first list and the logout that makes three.
    markers.noteEvents({}, 18);
    EXPECT_TRUE(markers.has(5));
    EXPECT_FALSE(markers.eventDot());

    markers.resetLogin();
    EXPECT_THAT(markersAmong(markers, {5, 1003}), ElementsAre());
    EXPECT_EQ(changes, 3);
}

TEST(EventMarkers, TheEventDotNeedsLevel18AndAnEventOrBannerAndTheTaskDotAClaimableRecord) {
    EventMarkers markers;
    // An event that has not opened lights the dot, though it sets no marker yet.
    markers.noteEvents({{.gid = 80002, .tsleft = 600}}, 18);
    EXPECT_TRUE(markers.eventDot());
    // Level 17 only holds back the dot; the marker of the open event is set all the same.
    markers.noteEvents({openGift(80002)}, 17);
    EXPECT_FALSE(markers.eventDot());
    EXPECT_TRUE(markers.has(2));
    markers.noteEvents({openGift(1003), openGift(95000)}, 40);
    EXPECT_FALSE(markers.eventDot());

    markers.noteGrowthTasks({{.gid = 1003, .stat = GiftStat::goTo}});
    EXPECT_FALSE(markers.growthTaskDot());
    markers.noteGrowthTasks(
        {{.gid = 1003, .stat = GiftStat::goTo}, {.gid = 2001, .stat = GiftStat::claimable}});
    EXPECT_TRUE(markers.growthTaskDot());
    markers.hideGrowthTaskDot();
    EXPECT_FALSE(markers.growthTaskDot());
}

} // namespace
} // namespace kestrel
