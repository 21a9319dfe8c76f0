/*
 * Plays the arena through a TestRealm's commands and checks both the replies and the player they
 * leave behind. In the reply to getPvp, element 2 lists the opponents and element 3 is the
 * player's own standing; such subscripts count from 1. Each test has a realm of its own, whose
 * clock it moves to make a day pass.
 */
#include "model/ArenaRules.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

// Keeps the order of the reply, so comparing the result also checks how the opponents are sorted.
std::vector<Whole> ranksOf(const Value& opponents) {
    std::vector<Whole> ranks;
    for (const Value& opponent : opponents.list())
        ranks.push_back(opponent["index"].whole());
    return ranks;
}

TEST(Arena, ANewcomerJoinsAtTheBottomFacingTheFiveAboveHim) {
    TestRealm realm;
    // 17 is the last level that is turned away; the next lines show that 18 gets in.
    realm.set("ulv", 17);
    EXPECT_TRUE(realm.refuses("getPvp"));

    realm.set("ulv", 18);
    const Value reply = realm.ask("getPvp");
    const Value standing = reply[3];
    EXPECT_EQ(standing["times"].integer(), 5);
    EXPECT_EQ(standing["score"].whole(), 1000);
    const Whole rank = standing["index"].whole();
    // A newcomer at rank 500 would see 495 to 499, the best of them first.
    EXPECT_THAT(ranksOf(reply[2]), testing::ElementsAre(rank - 5, rank - 4, rank - 3, rank - 2, rank - 1));
    EXPECT_LT(reply[2][1]["uid"].whole(), 10000);
    EXPECT_GT(reply[2][5]["score"].whole(), 1000);
    EXPECT_EQ(standing["awards"][1]["itemid"].integer(), ItemId::prestige);
}

TEST(Arena, AWinTakesTheScoreOfTheRuleAndTheRankOfTheLoser) {
    TestRealm realm;
    realm.setUpChampion();
    const Value before = realm.ask("getPvp");
    const Value target = before[2][1];
    const Whole ownScore = before[3]["score"].whole();
    // The gain depends on both scores as they stood before the fight, so everything is read before
    // it changes them.
    const Whole gain =
        arena::scoreForWin(target["ulv"].integer(), realm.player().ulv, ownScore, target["score"].whole());

    EXPECT_EQ(realm.fight("pvp", target["uid"].whole()).resultData.result, BattleResult::win);
    const Value after = realm.ask("getPvp")[3];
    EXPECT_EQ(after["score"].whole(), ownScore + gain);
    // The winner takes over the loser's rank itself, rather than moving up by one.
    EXPECT_EQ(after["index"].whole(), target["index"].whole());
    EXPECT_EQ(after["times"].integer(), 4);
    EXPECT_EQ(realm.player().items[ItemId::prestige], 30);
}

TEST(Arena, ChallengesRunOutForTheDayAndComeBackAtItsTurn) {
    TestRealm realm;
    realm.setUpChampion();
    const Whole rival = realm.ask("getPvp")[2][1]["uid"].whole();
    // Uses up the day's five challenges, whatever their results, so that the sixth is refused.
    for (int challenge = 0; challenge < 5; ++challenge)
        realm.fight("pvp", rival);
    EXPECT_TRUE(realm.refuses("pvp", rival));
    EXPECT_TRUE(realm.refuses("pvp", 999'999));
    realm.clock.advance(secondsPerDay);
    EXPECT_EQ(realm.ask("getPvp")[3]["times"].integer(), 5);
}

TEST(Arena, TheMailBringsTheRewardOfTheRankOnceADay) {
    TestRealm realm;
    realm.set("ulv", 18);
    // The awards promised on the first day are kept here, to be compared with what the mail brings
    // after the day has turned.
    const Value awards = realm.ask("getPvp")[3]["awards"];
    EXPECT_EQ(realm.ask("getMail")[2].size(), 0);

    realm.clock.advance(secondsPerDay);
    realm.ask("getPvp");
    // Asking a second time on the same day must not bring a second mail.
    realm.ask("getPvp");
    const Value mails = realm.ask("getMail")[2];
    ASSERT_EQ(mails.size(), 1);
    EXPECT_THAT(mails[1]["mcontent"].text(), testing::HasSubstr("in the arena"));
    // The second award is the coins, which a mail carries in a field of their own; the first is
    // the prestige, sent as an item with its count.
    EXPECT_EQ(mails[1]["ucoin"].whole(), awards[2]["count"].whole());
    EXPECT_EQ(mails[1]["itemid"].integer(), ItemId::prestige);
    EXPECT_EQ(mails[1]["count"].whole(), awards[1]["count"].whole());
}

TEST(Arena, DefencesAndTheTopListFollowTheLadder) {
    TestRealm realm;
    realm.set("ulv", 20);
    const Value newest = realm.ask("getPvpHistoryList")[2][1];
    const Value standing = realm.ask("getPvp")[3];
    EXPECT_EQ(newest["newrank"].whole(), standing["index"].whole());
    // An entry must show a score exactly when its result is neither 1 nor 2.
    for (const Value& entry : realm.ask("getPvpHistoryList")[2].list())
        EXPECT_EQ(entry["score"].whole() > 0,
                  entry["result"].integer() != 1 && entry["result"].integer() != 2);

    const auto top = realm.ask("getPvprank")[2].list();
    ASSERT_FALSE(top.empty());
    // list() counts from 0, unlike the subscripts of a Value. Starting at 1 gives each place a
    // predecessor, whose rank must be exactly one less, so the list has no gaps or ties.
    for (std::size_t place = 1; place < top.size(); ++place)
        EXPECT_EQ(top[place]["index"].whole(), top[place - 1]["index"].whole() + 1);
    EXPECT_EQ(top.size(), 20U);
}

TEST(Arena, PrestigeBuysTheGoodsOpenToTheLevel) {
    TestRealm realm;
    realm.set("ulv", 20);
    // Item 8 is prestige: the book's price of 100 leaves 1,100 of these 1,200.
    realm.set("item:8", 1200);
    const Value book = realm.ask("itemChange", ItemId::skillBook);
    EXPECT_EQ(book[2][1]["itemid"].integer(), ItemId::skillBook);
    EXPECT_EQ(book[2][1]["count"].whole(), 1);
    EXPECT_EQ(book[3].whole(), 100);
    EXPECT_EQ(realm.player().items[ItemId::prestige], 1100);
    EXPECT_EQ(realm.player().items[ItemId::skillBook], 1);

    for (const int refused : {ItemId::redSuitStone, 12111, ItemId::diamonds})
        EXPECT_TRUE(realm.refuses("itemChange", refused)) << refused;
    realm.set("ulv", 40);
    // One purchase can bring several pieces, here 5, whereas the skill book came singly.
    EXPECT_EQ(realm.ask("itemChange", ItemId::blueSuitStone)[2][1]["count"].whole(), 5);
    EXPECT_TRUE(realm.refuses("itemChange", ItemId::strengtheningStone));
}

} // namespace
} // namespace kestrel::server
