/*
 * Checks the counts that the dailyHelper command gives by taking them before and after the
 * commands that use them up. The test joins a club, keeps the morning's counts, spends five rows
 * one command at a time and then moves the clock on by a day. Everything happens in one realm, so
 * the order matters: the last comparison needs the morning's counts to be taken before anything is
 * spent.
 */
#include "model/DailyChecklist.h"
#include "tests/server/TestRealm.h"

#include <map>

namespace kestrel::server {
namespace {

using namespace checklist;

constexpr Whole openComputerClub = 101; // a computer players' club of level 3 that takes anyone

struct ChecklistRealm : TestRealm {
    ChecklistRealm() {
        setUpHero(30, Quality::blue);
        set("ug", 5000);
        set("vip", 3);
    }
    // Asks anew on every call, so two calls around a command show what it changed. The rows are
    // keyed by number in the reply, hence the stoi.
    std::map<int, Whole> counts() {
        const Value reply = ask("dailyHelper");
        std::map<int, Whole> counts;
        for (const auto& [key, entry] : reply[2].fields())
            counts[std::stoi(key)] = entry["count"].whole();
        return counts;
    }
};

TEST(DailyChecklist, EachRowCountsWhatItsFeatureLetsThePlayerDoStillTodayUntilTheDayBreak) {
    ChecklistRealm realm;
    // Joined before the morning's counts are taken, so that they already include the club's rows.
    ASSERT_TRUE(realm.ask("joinClub", openComputerClub).succeeded());
    const std::map<int, Whole> morning = realm.counts();
    EXPECT_THAT(morning,
                testing::ElementsAre(testing::Key(quickBattles), testing::Key(bossSweeps),
                                     testing::Key(coinPurchases), testing::Key(clubWorships),
                                     testing::Key(caravanEscorts), testing::Key(caravanInterceptions),
                                     testing::Key(eliteSweeps), testing::Key(sweepPurchases)));
    EXPECT_EQ(morning.at(caravanEscorts), 1);
    EXPECT_EQ(morning.at(eliteSweeps), 1);

    struct Spending {
        std::string command;
        Row row;
    };
    const Spending spendings[] = {
        {"pvequick", quickBattles},  {"buyCoin", coinPurchases}, {"prayGod", clubWorships},
        {"clubCar", caravanEscorts}, {"buyPvb", sweepPurchases},
    };
    for (const Spending& spent : spendings) {
        SCOPED_TRACE(spent.command);
        const Whole before = realm.counts().at(spent.row);
        // A row already at zero could not show a fall by one.
        ASSERT_GT(before, 0);
        const Value reply =
            spent.command == "pvequick" ? realm.ask(spent.command, 1) : realm.ask(spent.command);
        ASSERT_TRUE(reply.succeeded()) << reply.dump();
        EXPECT_EQ(realm.counts().at(spent.row), before - 1);
    }
    // Buying a sweep lowers sweepPurchases by one and raises bossSweeps by one; the other four
    // spendings leave bossSweeps as it was.
    EXPECT_EQ(realm.counts().at(bossSweeps), morning.at(bossSweeps) + 1)
        << "a bought sweep is one more to make";

    // A whole day crosses the day break exactly once, whatever the hour the realm starts at.
    realm.clock.advance(secondsPerDay);
    const std::map<int, Whole> nextDay = realm.counts();
    for (const Row row : {quickBattles, coinPurchases, clubWorships, caravanEscorts, sweepPurchases})
        EXPECT_EQ(nextDay.at(row), morning.at(row)) << row;
}

} // namespace
} // namespace kestrel::server
