#include "model/ArenaRules.h"
#include "server/game/Defences.h"
#include "tests/server/TestRealm.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

std::vector<Whole> logIds(TestRealm& realm) {
    std::vector<Whole> ids;
    for (const Value& entry : realm.ask("getPvpHistoryList")[2].list())
        ids.push_back(entry["logid"].whole());
    return ids;
}

TEST(ServerLadder, ChallengesComeWithTimeAndALongAbsenceBringsOnlyAFew) {
    TestRealm realm;
    realm.set("ulv", 17);
    EXPECT_THAT(logIds(realm), testing::IsEmpty());

    realm.set("ulv", 20);
    const std::size_t first = logIds(realm).size();
    EXPECT_GE(first, 1U);
    EXPECT_EQ(logIds(realm).size(), first);

    realm.clock.advance(30.0 * 24 * 60 * 60);
    const std::size_t later = logIds(realm).size();
    EXPECT_GT(later, first);
    EXPECT_LE(later, first + 5);
    const Value newest = realm.ask("getPvpHistoryList")[2][1];
    EXPECT_LT(newest["puid"].whole(), 10000);
    EXPECT_FALSE(newest["uinfo"]["uname"].text().empty());
    EXPECT_THAT(newest["result"].integer(), testing::AnyOf(0, 1, 2, 3));
}

TEST(ServerLadder, AFightIsReplayedUntilItIsDeletedAndOnlyByItsDefender) {
    TestRealm realm;
    realm.set("ulv", 20);
    const Whole logid = logIds(realm).front();
    EXPECT_EQ(realm.fight("pvpReplay", logid).battleType, BattleType::PVP_REPLAY);
    EXPECT_TRUE(realm.refuses("pvpReplay", logid + 1000));
    realm.server.set("other", "ujob", JobId::mage);
    realm.server.set("other", "ulv", 20);
    EXPECT_FALSE(Value(realm.server.ask("other", "pvpReplay", {Json(logid)})).succeeded());

    EXPECT_TRUE(realm.ask("delPvpReplay", logid).succeeded());
    EXPECT_THAT(logIds(realm), testing::Not(testing::Contains(logid)));
    EXPECT_TRUE(realm.refuses("pvpReplay", logid));
    EXPECT_TRUE(realm.refuses("delPvpReplay", logid));

    EXPECT_EQ(realm.ask("getPetHistoryList")[2].size(), 0);
    EXPECT_TRUE(realm.refuses("petWarReplay", logid));
    EXPECT_TRUE(realm.refuses("delPetReplay", logid));
}

TEST(ServerLadder, JobListsHoldOnlyTheirJobAndEveryListAtMostTwenty) {
    TestRealm realm(JobId::mage);
    // Among the realm's strongest mages.
    realm.setUpChampion();
    for (const auto& [command, job] : {std::pair{"TopZhanShi", JobId::warrior},
                                       {"TopLieRen", JobId::leader},
                                       {"TopFaShi", JobId::mage},
                                       {"TopZhanLi", JobId::any}}) {
        const auto entries = realm.ask(command)[2].list();
        EXPECT_FALSE(entries.empty()) << command;
        for (const Value& entry : entries)
            EXPECT_TRUE(job == JobId::any || entry["ujob"].integer() == job) << command;
    }
    const auto mages = realm.ask("TopFaShi")[2].list();
    EXPECT_TRUE(
        std::ranges::any_of(mages, [&](const Value& entry) { return entry["uid"].whole() >= 10000; }));
    EXPECT_LE(realm.ask("getPvprank")[2].size(), 20);
}

TEST(ServerLadder, TheClubListRanksByLevelAndTheOverviewHoldsEachListsLeader) {
    TestRealm realm(JobId::mage);
    const auto clubs = realm.ask("TopClub")[2].list();
    ASSERT_GE(clubs.size(), 2U);
    for (std::size_t place = 1; place < clubs.size(); ++place)
        EXPECT_GE(clubs[place - 1]["clv"].integer(), clubs[place]["clv"].integer());
    EXPECT_FALSE(clubs[0]["cname"].text().empty());
    EXPECT_GT(clubs[0]["cid"].whole(), 0);

    const Value overview = realm.ask("TopTop");
    const char* lists[] = {"TopZhanLi", "TopZhanShi", "TopLieRen", "TopFaShi", "getPvprank", "TopClub"};
    ASSERT_EQ(overview[2].size(), 6);
    for (int ranking = 1; ranking <= 6; ++ranking) {
        SCOPED_TRACE(lists[ranking - 1]);
        ASSERT_EQ(overview[2][ranking].size(), 1);
        EXPECT_EQ(overview[2][ranking][1]["uid"].whole(), realm.ask(lists[ranking - 1])[2][1]["uid"].whole());
    }
}

TEST(ServerLadder, TheCrossServerLadderPaysHonourDailyAndLogsDefencesWithTheirServers) {
    TestRealm realm;
    realm.set("ulv", 20);
    const Value first = realm.ask("getCbList");
    const Whole rank = first[3]["index"].whole();
    EXPECT_EQ(first[3]["sid"].whole(), 1001);
    for (const Value& opponent : first[2].list())
        EXPECT_NE(opponent["sid"].whole(), 1001) << "computer-run players stand for other servers";
    const Whole honour = first[3]["honor"].whole();
    EXPECT_EQ(realm.ask("getCbList")[3]["honor"].whole(), honour) << "paid once a day";

    realm.clock.advance(24.0 * 60 * 60);
    const Value nextDay = realm.ask("getCbList");
    EXPECT_GE(nextDay[3]["honor"].whole(), honour + arena::honourForRank(rank + 5, 0));

    const Value newest = realm.ask("getCbistoryList")[2][1];
    EXPECT_FALSE(newest["uname"].text().empty()) << "the challenger is written into the entry";
    EXPECT_NE(newest["sid"].whole(), 1001);
    EXPECT_EQ(realm.fight("cbReplay", newest["logid"].whole()).battleType, BattleType::CBPVP_REPLAY);
    EXPECT_TRUE(realm.refuses("buyHonorShop", 99));
}

// A real player's challenge moves the defender as a computer-run one's does, and so his log keeps it too.
TEST(ServerLadder, AChallengeFromARealPlayerIsInTheDefendersLogOfEitherArena) {
    struct Arena {
        const char* list;
        const char* challenge;
        const char* log;
        const char* replay;
        BattleType replayType;
    };
    constexpr std::array arenas{
        Arena{"getPvp", "pvp", "getPvpHistoryList", "pvpReplay", BattleType::PVP_REPLAY},
        Arena{"getCbList", "doCbPvp", "getCbistoryList", "cbReplay", BattleType::CBPVP_REPLAY}};
    for (const Arena& arena : arenas) {
        SCOPED_TRACE(arena.challenge);
        TestRealm realm;
        realm.setUpChampion();
        constexpr auto defender = "Bree";
        realm.server.set(defender, "ujob", JobId::mage);
        realm.server.set(defender, "ulv", 20);
        const auto askDefender = [&](const char* command, Json::Array parameters = {}) {
            return Value(realm.server.ask(defender, command, std::move(parameters)));
        };
        askDefender(arena.list);
        askDefender(arena.log); // the computer-run challengers of the last hours, before his
        const Whole defenderUid = realm.server.player(defender).uid;
        const Whole score = askDefender(arena.list)[3]["score"].whole();

        EXPECT_EQ(realm.fight(arena.challenge, defenderUid).resultData.result, BattleResult::win);
        const Value entry = askDefender(arena.log)[2][1];
        EXPECT_EQ(entry["puid"].whole(), realm.player().uid);
        EXPECT_EQ(entry["result"].integer(), static_cast<int>(DefenceEnd::lost));
        EXPECT_EQ(entry["score"].whole(), score - askDefender(arena.list)[3]["score"].whole());
        EXPECT_EQ(entry["newrank"].whole(), askDefender(arena.list)[3]["index"].whole());
        EXPECT_TRUE(askDefender(arena.replay, {entry["logid"].whole()}).succeeded());
        EXPECT_TRUE(realm.refuses(arena.replay, entry["logid"].whole())) << "only the defender replays it";
    }
}

} // namespace
} // namespace kestrel::server
