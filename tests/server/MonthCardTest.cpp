/*
 * Follows a paid pass from purchase to expiry: a trade code is requested, the payment is confirmed
 * against it, and the wall clock is then jumped forward to see the remaining days fall and the
 * daily reward mails arrive.
 */
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

constexpr int goldPass = 2001;

void buyGoldPass(TestRealm& realm) {
    // The code from the reply ties the payment to this player; the confirmation expects it as text
    // with a suffix.
    const Whole code = realm.ask("getTradeCodeNew", "store", 0, 4.99, 0)[2].whole();
    realm.server.confirmPayment(std::to_string(code) + "_1", goldPass);
}

std::pair<Whole, Whole> daysLeft(TestRealm& realm) {
    const Value reply = realm.ask("getMcardInfo");
    return {reply[2].whole(), reply[3].whole()};
}

TEST(MonthCards, APaidCardCountsItsDaysAndMailsTheRewardOfEachDayOnce) {
    TestRealm realm;
    const Whole diamonds = realm.server.player(realm.account).ug;
    buyGoldPass(realm);
    EXPECT_EQ(daysLeft(realm), (std::pair<Whole, Whole>{15, 0}));
    const server::Player buyer = realm.server.player(realm.account);
    // The purchase itself adds no diamonds; they come with the daily mail, 100 at a time.
    EXPECT_EQ(buyer.ug, diamonds);
    EXPECT_GT(buyer.vippay, 0);

    const auto mail = [&realm] { return realm.ask("getMail")[2]; };
    ASSERT_EQ(mail().size(), 1);
    EXPECT_EQ(mail()[1]["ug"].whole(), 100);
    EXPECT_EQ(mail()[1]["mcontent"].text(), "Today's reward of your Gold Pass.");

    // Two days on, 15 falls to 13. The skipped day counts against the pass but brings no mail, so
    // there are two mails and not three.
    realm.clock.jumpWall(2 * 24 * 3600);
    realm.ask("getUinfo");
    EXPECT_EQ(daysLeft(realm), (std::pair<Whole, Whole>{13, 0}));
    EXPECT_EQ(mail().size(), 2) << "none for the day on which the player did not come";

    realm.clock.jumpWall(30 * 24 * 3600);
    EXPECT_EQ(daysLeft(realm), (std::pair<Whole, Whole>{0, 0}));
    EXPECT_EQ(mail().size(), 0);
}

} // namespace
} // namespace kestrel::server
