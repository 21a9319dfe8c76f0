/*
 * Checks what one player sees of another, the card with its power, mount and gear, and that friend
 * requests are refused when repeated, sent to oneself or sent to nobody.
 */
#include "server/game/Hero.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

TEST(PlayerCardCommands, ARecordShowsWhatThePlayerWearsRidesAndWeighs) {
    TestRealm realm;
    realm.server.set("brynn", "ujob", JobId::mage);
    realm.server.set("brynn", "ulv", 40);
    realm.server.set("brynn", "gear", Quality::blue);
    realm.server.edit("brynn", [](Player& shown) {
        shown.riding = true;
        shown.mountStage = 3;
    });
    // Read after the last edit, so the power worked out from this copy belongs to the same state
    // as the card.
    const Player brynn = realm.server.player("brynn");

    const Value record = realm.ask("getPvpDetail", brynn.uid);
    ASSERT_TRUE(record.succeeded()) << record.dump();
    EXPECT_EQ(record[2]["uid"].whole(), brynn.uid);
    EXPECT_EQ(record[2]["zhanli"].whole(), heroPower(tables(), brynn));
    EXPECT_EQ(record[3]["horse"].integer(), 3);
    EXPECT_FALSE(record[3]["ep"].text().empty());
    EXPECT_EQ(record[4].size(), 10) << "one piece for each slot";
    for (const Value& piece : record[4].list())
        EXPECT_THAT(piece["euser"].integer(), testing::AnyOf(1, 2));
}

TEST(PlayerCardCommands, AFriendRequestGoesOnceToAnotherPlayerWhoExists) {
    TestRealm realm;
    realm.server.set("brynn", "ujob", JobId::mage);
    const Whole brynn = realm.server.player("brynn").uid;
    EXPECT_TRUE(realm.ask("reqFriend", brynn).succeeded());
    // Refused only because the request just before it succeeded; the order of the two matters.
    EXPECT_TRUE(realm.refuses("reqFriend", brynn)) << "twice";
    EXPECT_TRUE(realm.refuses("reqFriend", realm.player().uid)) << "oneself";
    // Neither zero nor an id well past the newest player belongs to anyone, and both commands must
    // say so.
    for (const Whole nobody : {Whole{0}, brynn + 100})
        for (const auto* command : {"reqFriend", "getPvpDetail"})
            EXPECT_TRUE(realm.refuses(command, nobody)) << command << " " << nobody;
}

} // namespace
} // namespace kestrel::server
