#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr double day = 24 * 3600;

// Seconds until it opens, by gid; 0 for open.
std::map<Whole, Whole> secondsUntilOpen(TestRealm& realm) {
    std::map<Whole, Whole> waits;
    for (const Value& record : realm.ask("getGiftInfoNew")[2].list())
        waits[record["gid"].whole()] = record["tsleft"].whole();
    return waits;
}

TEST(EventSchedule, EachRecordOpensOnItsDaysOfTheWeekFromTheDayBreak) {
    TestRealm realm;
    // Monday at noon.
    std::map<Whole, Whole> waits = secondsUntilOpen(realm);
    EXPECT_EQ(waits.size(), 32U);
    EXPECT_EQ(waits[80001], 0);
    EXPECT_EQ(waits[80010], 3 * day + 18 * 3600); // Friday to Sunday
    EXPECT_EQ(waits[80012], 4 * day + 18 * 3600); // the weekend
    EXPECT_EQ(waits[100006], 0);                  // Monday to Friday
    EXPECT_EQ(realm.ask("Act10Info").status(), 0);

    // Sunday at five in the morning is still Saturday.
    realm.clock.jumpWall(5 * day + 17 * 3600);
    waits = secondsUntilOpen(realm);
    EXPECT_EQ(waits[80010], 0);
    EXPECT_EQ(waits[100006], 1 * day + 1 * 3600);
    const Value info = realm.ask("Act10Info");
    EXPECT_EQ(info[2]["gid"].whole(), 80010);
    EXPECT_EQ(realm.ask("getGiftInfoNew")[2].list().front()["gift"].list().size(), 2U);
}

} // namespace
} // namespace kestrel::server
