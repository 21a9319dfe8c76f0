/*
 * Checks the friend commands between two human players on one server, and between a human and the
 * computer-run players. A request is sent by one side and then accepted or refused by the other,
 * and both sides' lists are read to see that they agree. The lists also carry a computer-run
 * player's request, which the helper for human requests leaves out. The last test looks players up
 * by id and by name.
 */
#include "model/PlayerRecords.h"
#include "server/game/Friendships.h"
#include "tests/server/TestRealm.h"

namespace kestrel::server {
namespace {

// Keeps the order of the reply, so a position here is one less than the record's index in the
// Value, which counts from 1.
std::vector<Whole> uidsOf(const Value& records) {
    std::vector<Whole> uids;
    for (const Value& record : records.list())
        uids.push_back(record["uid"].whole());
    return uids;
}

// A realm with a second player, known by her account name. Her requests go through askAsBrynn,
// while ask speaks for the realm's own account.
struct TwoPlayers : TestRealm {
    TwoPlayers() {
        server.set("brynn", "ujob", JobId::mage);
        server.set("brynn", "uname", "Brynn");
    }
    Value askAsBrynn(const std::string& command, const Json::Array& parameters = {}) {
        return Value(server.ask("brynn", command, parameters));
    }
    // The computer-run request of the day stands beside the players'.
    std::vector<Whole> humanRequests(const Value& reply) {
        std::vector<Whole> uids = uidsOf(reply[2]);
        std::erase_if(uids, isComputerPlayer);
        return uids;
    }

    // These are initialised before the constructor's body runs, so both uids are read before the
    // second player gets her job and name.
    const Whole me = player().uid;
    const Whole brynn = server.player("brynn").uid;
};

TEST(FriendCommands, AnAcceptedRequestMakesFriendsOfBothUntilOneParts) {
    TwoPlayers realm;
    ASSERT_TRUE(realm.ask("reqFriend", realm.brynn).succeeded());
    const Value requests = realm.askAsBrynn("friendReqlist");
    ASSERT_EQ(realm.humanRequests(requests), std::vector{realm.me});
    // The computer-run request may stand before or after mine, so the index of mine is worked out
    // from the first uid.
    EXPECT_GT(requests[2][uidsOf(requests[2]).front() == realm.me ? 1 : 2]["pvetime"].whole(), 0);

    ASSERT_TRUE(realm.askAsBrynn("addFriend", {realm.me}).succeeded());
    // Accepting uses the request up, which is why a second addFriend gets status 0 below.
    EXPECT_TRUE(realm.humanRequests(realm.askAsBrynn("friendReqlist")).empty());
    const Value mine = realm.ask("friendList");
    EXPECT_EQ(uidsOf(mine[2]), std::vector{realm.brynn});
    EXPECT_EQ(mine[2][1]["isNew"].integer(), 1) << "new to the one who asked";
    EXPECT_EQ(mine[2][1]["uname"].text(), "Brynn");
    EXPECT_GT(mine[3].whole(), 1);
    // Reading the list once clears the mark, so the second reading shows 0.
    EXPECT_EQ(realm.ask("friendList")[2][1]["isNew"].integer(), 0);
    EXPECT_EQ(uidsOf(realm.askAsBrynn("friendList")[2]), std::vector{realm.me});

    EXPECT_TRUE(realm.refuses("reqFriend", realm.brynn)) << "already friends";
    EXPECT_TRUE(realm.askAsBrynn("addFriend", {realm.me}).status() == 0) << "answered already";
    // One side parts and the friendship ends for both; nothing is left to part from a second time.
    ASSERT_TRUE(realm.ask("delFriend", realm.brynn).succeeded());
    EXPECT_TRUE(uidsOf(realm.askAsBrynn("friendList")[2]).empty());
    EXPECT_TRUE(realm.refuses("delFriend", realm.brynn));
}

TEST(FriendCommands, ARefusedRequestIsGoneAndUnknownOnesAreRefused) {
    TwoPlayers realm;
    ASSERT_TRUE(realm.ask("reqFriend", realm.brynn).succeeded());
    ASSERT_TRUE(realm.askAsBrynn("delReqFriend", {realm.me}).succeeded());
    EXPECT_TRUE(realm.humanRequests(realm.askAsBrynn("friendReqlist")).empty());
    // After a refusal there is no request to accept or to refuse again, and the one who asked has
    // gained no friend.
    for (const char* command : {"addFriend", "delReqFriend"})
        EXPECT_EQ(realm.askAsBrynn(command, {realm.me}).status(), 0) << command;
    EXPECT_TRUE(uidsOf(realm.ask("friendList")[2]).empty());
}

TEST(FriendCommands, AComputerRunPlayerAsksOnceADayAndAnswersAfterAWhile) {
    TestRealm realm;
    const Value first = realm.ask("friendReqlist");
    ASSERT_EQ(first[2].size(), 1);
    const Whole asker = first[2][1]["uid"].whole();
    EXPECT_TRUE(isComputerPlayer(asker));
    // Still one: asking for the list again on the same day adds no second request.
    EXPECT_EQ(realm.ask("friendReqlist")[2].size(), 1) << "once a day";
    ASSERT_TRUE(realm.ask("addFriend", asker).succeeded());

    // The asker is a friend by now and could not be asked again, so the request goes to another
    // computer-run player.
    const Whole asked = asker == 1 ? 2 : 1;
    ASSERT_TRUE(realm.ask("reqFriend", asked).succeeded());
    realm.clock.advance(3600);
    realm.ask("friendList");
    // Looks from the asked player's side: an answer, yes or no, takes the request out of askedBy,
    // so the check holds for both.
    realm.server.act(realm.account, [&](Call& call) {
        EXPECT_FALSE(friendshipsOf(call, asked).askedBy.contains(call.player.uid)) << "answered";
    });
}

TEST(FriendCommands, SearchFindsPlayersByIdOrByTheNameTheyAreShownBy) {
    TwoPlayers realm;
    EXPECT_EQ(realm.ask("selectByUid", realm.brynn)[2]["uname"].text(), "Brynn");
    EXPECT_EQ(realm.ask("selectByName", "Brynn")[2]["uid"].whole(), realm.brynn);
    // The computer-run player's shown name is first learned by id and then searched for, so the
    // test need not know it.
    const Value computer = realm.ask("selectByUid", 1);
    EXPECT_EQ(realm.ask("selectByName", computer[2]["uname"].text())[2]["uid"].whole(), 1);
    // Zero is nobody's id, and the other lies well beyond the last player made here.
    for (const Json& nobody : {Json(0), Json(realm.brynn + 100)})
        EXPECT_TRUE(realm.refuses("selectByUid", nobody));
    EXPECT_TRUE(realm.refuses("selectByName", "Nobody at all"));
}

} // namespace
} // namespace kestrel::server
