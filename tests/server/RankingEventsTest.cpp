/*
 * Plays through the weekly rankings: who leads, how soon a rise shows, the daily worship, and the
 * prizes after the end. The tests read the lists by info command and jump the clock from Monday
 * noon to the round's end and beyond. Scores are written straight into the worn pieces, which puts
 * a chosen player on top. After the end the list must stay as it was, whatever happens to the
 * players.
 */
#include "model/PlayerRecords.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr double anHour = 3600;
constexpr double aDay = 24 * anHour;
// From the realm's Monday noon to Sunday 22:00, when the week's round ends.
constexpr double untilRoundEnds = 6 * aDay + 10 * anHour;

// The mails of the equipment ranking's prizes.
int prizeMails(TestRealm& realm) {
    int count = 0;
    // Counts by the English wording of the mail, so a change to that text breaks the count.
    for (const Value& mail : realm.ask("getMail")[2].list())
        count += mail["mcontent"].text().find("equipment ranking") != std::string::npos ? 1 : 0;
    return count;
}

// Index 2 of the reply is the list, and its first entry has index 1.
Whole leaderOf(TestRealm& realm, const char* info) {
    return realm.ask(info)[2][1]["uid"].whole();
}

TEST(RankingEvents, TheComputerPlayersLeadTheWeeksRoundUntilSundayNight) {
    TestRealm realm;
    realm.set("ulv", 30);
    for (const char* info : {"Act5Info", "Act7Info", "Act11Info"}) {
        const Value reply = realm.ask(info);
        EXPECT_EQ(reply[3].whole(), untilRoundEnds) << info;
        EXPECT_FALSE(reply[2].list().empty()) << info;
        EXPECT_TRUE(isComputerPlayer(leaderOf(realm, info))) << info;
    }
    EXPECT_EQ(realm.ask("Act5Info")[2].size(), 3);
    EXPECT_EQ(realm.ask("Act7Info")[2].size(), 10);
    EXPECT_EQ(realm.ask("Act11Info")[5][1][1]["itemid"].integer(), ItemId::diamonds);
}

// Ranking the round reads every player of the realm, so a look reads the lists of up to a minute ago; the
// looker's own place is always as it stands.
TEST(RankingEvents, AnotherPlayersRiseShowsWithinAMinuteAndTheLookersOwnAtOnce) {
    constexpr auto rival = "rival";
    TestRealm realm;
    // This first look also starts the minute for which the lists are kept, so it has to come
    // before the rival's rise.
    const Whole formerLeader = leaderOf(realm, "Act11Info");
    const auto scoreAllPieces = [&realm](const std::string& account, Whole score) {
        realm.server.set(account, "ujob", JobId::warrior);
        // The gear must be given before the scores, as the loop below only changes pieces that are
        // already worn.
        realm.server.set(account, "gear", Quality::orange);
        realm.server.edit(account, [score](Player& player) {
            for (auto& [eid, piece] : player.equips)
                piece.score = score;
        });
    };
    scoreAllPieces(rival, 10'000'000);
    EXPECT_EQ(leaderOf(realm, "Act11Info"), formerLeader);
    realm.clock.advance(60);
    EXPECT_EQ(leaderOf(realm, "Act11Info"), realm.server.player(rival).uid);

    // Twice the rival's score, and no time passes before the look, so the new place can't come
    // from the minute's refresh.
    scoreAllPieces(TestRealm::account, 20'000'000);
    EXPECT_EQ(leaderOf(realm, "Act11Info"), realm.player().uid);
}

// Each once a day, refused a second time that day and after the round's end; the mount's aimed at a leader.
struct WorshipCase {
    const char* info;
    const char* command;
    int itemid;
};

class RankingWorship : public testing::TestWithParam<WorshipCase> {
protected:
    Value worship() {
        const WorshipCase& kind = GetParam();
        // Only this command takes a target. The leader is looked up at each call, since the list
        // may have changed after the clock moved.
        if (std::string_view(kind.command) == "prayhrose")
            return realm.ask(kind.command, leaderOf(realm, kind.info));
        return realm.ask(kind.command);
    }
    TestRealm realm;
};

TEST_P(RankingWorship, OnceADayWhileTheRoundRuns) {
    const WorshipCase& kind = GetParam();
    const Value first = worship();
    ASSERT_EQ(first.status(), 1) << first.dump();
    EXPECT_EQ(first[2].integer(), kind.itemid);
    EXPECT_EQ(owned(realm.player(), kind.itemid) > 0, true);
    EXPECT_EQ(realm.ask(kind.info)[4].integer(), 1);
    // Copied after the first worship, so that the refused second one can be shown to give nothing.
    const Player before = realm.player();
    EXPECT_EQ(worship().status(), 0);
    EXPECT_EQ(owned(realm.player(), kind.itemid), owned(before, kind.itemid));

    realm.clock.jumpWall(aDay);
    EXPECT_EQ(realm.ask(kind.info)[4].integer(), 0);
    EXPECT_EQ(worship().status(), 1);

    // One day has been used already; the rest brings the clock to exactly the round's end, which
    // already counts as over.
    realm.clock.jumpWall(untilRoundEnds - aDay);
    EXPECT_LE(realm.ask(kind.info)[3].number(), 0);
    EXPECT_EQ(worship().status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Events, RankingWorship,
                         testing::Values(WorshipCase{"Act5Info", "prayhrose", ItemId::mountStone},
                                         WorshipCase{"Act11Info", "Act11pray", ItemId::gold}));

TEST(RankingEvents, OnlyALeaderOnShowIsWorshipped) {
    TestRealm realm;
    EXPECT_TRUE(realm.refuses("prayhrose", 987654));
}

TEST(RankingEvents, TheListIsFinalAfterTheEndAndThePrizesAreMailedOnce) {
    TestRealm realm;
    realm.setUpChampion();
    realm.server.edit(TestRealm::account, [](Player& player) {
        for (auto& [eid, piece] : player.equips)
            piece.score = 10'000'000;
    });
    const Whole hero = realm.player().uid;
    EXPECT_EQ(leaderOf(realm, "Act11Info"), hero);

    // An hour past the end, Sunday 23:00.
    realm.clock.jumpWall(untilRoundEnds + anHour);
    EXPECT_EQ(leaderOf(realm, "Act11Info"), hero);
    // Without his gear the hero has no score left, so he can lead only because the final list is
    // kept.
    realm.server.edit(TestRealm::account, [](Player& player) { player.equips.clear(); });
    EXPECT_EQ(leaderOf(realm, "Act11Info"), hero);
    EXPECT_EQ(prizeMails(realm), 1);

    // The next round ranks afresh, from Monday 06:00.
    realm.clock.jumpWall(7 * anHour);
    EXPECT_NE(leaderOf(realm, "Act11Info"), hero);
    EXPECT_EQ(prizeMails(realm), 1);
}

TEST(RankingEvents, TheFinalPowerRankingKeepsThePowerAtTheEndBesideThepresent) {
    TestRealm realm;
    // The look comes at the very moment of the end, so the kept power and the present one must
    // still agree; above zero shows that they were filled in.
    realm.clock.jumpWall(untilRoundEnds);
    const Value final = realm.ask("Act7Info")[2][1];
    EXPECT_EQ(final["pzhanli"].whole(), final["zhanli"].whole());
    EXPECT_GT(final["pzhanli"].whole(), 0);
}

} // namespace
} // namespace kestrel::server
