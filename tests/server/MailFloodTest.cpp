#include "server/frame/Deferred.h"
#include "server/game/Friendships.h"
#include "server/game/Mailbox.h"
#include "tests/server/WirePlayer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace kestrel::server {
namespace {

constexpr Whole floodedMails = 3 * mostMailsKept;

class MailFlood : public testing::Test {
protected:
    MailFlood() {
        for (const char* account : {"victim", "friend", "stranger", "bystander"})
            server.set(account, "ujob", JobId::warrior);
    }

    void befriendVictim(const WirePlayer& other) { befriendVictim(other.uid()); }
    void befriendVictim(Whole uid) {
        server.act("victim", [&](Call& call) { befriend(call, call.player.uid, uid); });
    }

    Whole deliverToVictim(Letter letter) {
        Whole mid = 0;
        server.act("victim", [&](Call& call) { mid = deliver(call, call.player.uid, std::move(letter)); });
        return mid;
    }

    VirtualClock clock;
    PracticeServer server{clock, {.cheapPasswordHashes = true}};
};

TEST_F(MailFlood, OnlyAFriendMailsAndHisFloodStopsAtTheBoundWithTheRewardsKept) {
    WirePlayer victim(server, "victim"), friendly(server, "friend"), stranger(server, "stranger");
    befriendVictim(friendly);
    const Whole reward = deliverToVictim({.items = {{ItemId::gold, 500}}});

    const Value refused = stranger.ask("mailToFriend", {victim.uid(), "let me in"});
    EXPECT_EQ(refused.status(), 0);
    EXPECT_EQ(refused.message(), "That player is not your friend");

    std::atomic<bool> flooding = true;
    int unanswered = 0;
    std::thread bystanding([&] {
        WirePlayer bystander(server, "bystander");
        while (flooding)
            unanswered += bystander.ask("getBag").succeeded() ? 0 : 1;
    });
    std::vector<Whole> refusedMails;
    for (Whole mail = 1; mail <= floodedMails; ++mail)
        if (!friendly.ask("mailToFriend", {victim.uid(), fmt::format("#{}", mail)}).succeeded())
            refusedMails.push_back(mail);
    flooding = false;
    bystanding.join();

    EXPECT_THAT(refusedMails, testing::IsEmpty());
    EXPECT_EQ(unanswered, 0);
    const Value mails = victim.ask("getMail")[2];
    ASSERT_EQ(mails.size(), mostMailsKept);
    EXPECT_EQ(mails[1]["mcontent"].text(), fmt::format("#{}", floodedMails));
    EXPECT_EQ(mails[mostMailsKept - 1]["mcontent"].text(),
              fmt::format("#{}", floodedMails - mostMailsKept + 2));
    EXPECT_EQ(mails[mostMailsKept]["mid"].whole(), reward);
}

// Every transaction reads all the actions that wait on the clock, a computer player's answers among them.
TEST_F(MailFlood, MailsToAComputerFriendLeaveOneAnswerWaitingAtMost) {
    constexpr Whole computerFriend = 1;
    WirePlayer victim(server, "victim");
    befriendVictim(computerFriend);
    const auto waitingForVictim = [&] {
        std::size_t count = 0;
        server.act("victim", [&](Call& call) {
            count =
                static_cast<std::size_t>(std::ranges::count(waiting(call), call.player.uid, &Deferred::uid));
        });
        return count;
    };
    const std::size_t before = waitingForVictim();
    for (int mail = 0; mail < 40; ++mail)
        ASSERT_TRUE(victim.ask("mailToFriend", {computerFriend, fmt::format("#{}", mail)}).succeeded());
    EXPECT_EQ(waitingForVictim(), before + 1);
}

} // namespace
} // namespace kestrel::server
