/*
 * Signs several chat connections in under one player's id and checks that the extra ones neither
 * displace the player nor cost him his messages. The fixture logs two befriended players in to the
 * game, since a chat sign-in needs a live game session. The friend then whispers to the victim,
 * whose messages wait while he has no chat connection. Ending the game session must close his chat
 * connections.
 */
#include "engine/base/ChatHandshake.h"
#include "engine/base/Json.h"
#include "server/chat/ChatServer.h"
#include "server/chat/Wire.h"
#include "server/game/Friendships.h"
#include "tests/server/ChatPeer.h"
#include "tests/server/WirePlayer.h"

#include <gmock/gmock.h>

namespace kestrel::server {
namespace {

using namespace std::chrono_literals;

// The sign-in proves nothing but the player's id, so an impostor signs in whenever the player's game session
// is live. These show what he cannot do.
class ChatImpostor : public testing::Test {
protected:
    ChatImpostor() {
        for (const char* account : {"victim", "friend"})
            server.set(account, "ujob", JobId::warrior);
        // Makes the two friends, as the whispers go over the friend channel.
        server.act("victim", [this](Call& call) { befriend(call, call.player.uid, friendly->uid()); });
        comeOnline(*friendly);
        comeOnline(*victim);
    }

    // A command that succeeds makes the game session live, which the chat asks for at sign-in.
    static void comeOnline(WirePlayer& player) { EXPECT_TRUE(player.ask("getBag").succeeded()); }

    // From the friend's connection, which signs in first when there is none.
    void whisper(const std::string& text) {
        // The server may have closed this connection when time was advanced, so it is checked
        // before each whisper.
        if (!friendsChat || !friendsChat->isOpen())
            friendsChat = std::make_unique<ChatPeer>(server, friendly->uid());
        const std::string body = Json(Json::Object{{"channel", "friend"},
                                                   {"touid", victim->uid()},
                                                   {"myUid", friendly->uid()},
                                                   {"content", Json::Array{Json::Object{{"msg", text}}}}})
                                     .dump();
        friendsChat->send(chatFrame(Told{static_cast<int>(Heard::text)}, friendly->uid(), body));
        // Its echo shows that the server has dealt with it.
        EXPECT_TRUE(friendsChat->hears(text));
    }

    VirtualClock clock;
    // Two connections are enough to fill a player's share, and the short session check makes a
    // hang-up show within the test's wait. Declared before the players and the chat peer, the
    // server outlives them.
    PracticeServer server{
        clock,
        {.cheapPasswordHashes = true, .chatLimits = {.connectionsPerPlayer = 2, .sessionCheck = 20ms}}};
    std::unique_ptr<WirePlayer> victim = std::make_unique<WirePlayer>(server, "victim");
    std::unique_ptr<WirePlayer> friendly = std::make_unique<WirePlayer>(server, "friend");
    std::unique_ptr<ChatPeer> friendsChat;
};

TEST_F(ChatImpostor, CannotPushOutThePlayer) {
    ChatPeer player(server, victim->uid());
    ChatPeer impostor(server, victim->uid());
    ChatPeer another(server, victim->uid());

    EXPECT_TRUE(player.signedIn());
    EXPECT_TRUE(impostor.signedIn());
    // With the share of two already taken, the newcomer is turned away and the oldest stays.
    EXPECT_FALSE(another.signedIn());
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(server.chat().connectionsOf(victim->uid()), 2);
}

TEST_F(ChatImpostor, CannotSignInThroughABrowser) {
    BareSocket page(server.chat().port());
    // The body is a valid sign-in for a player who is online, so only the HTTP request in front of
    // it can be the reason for the refusal.
    page.send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://evil.example\r\n\r\n" +
              chatFrame(Told{static_cast<int>(Heard::signIn)}, victim->uid(), chatHandshake(), 0));
    EXPECT_TRUE(page.drainUntilClosed(longestChatWait));
    EXPECT_EQ(server.chat().connectionsOf(victim->uid()), 0);
}

TEST_F(ChatImpostor, CannotTakeAWaitingPrivateMessageAway) {
    // Sent before the victim has any chat connection, so it has to wait. Both later sign-ins
    // belong to the same game session, and both must get it.
    whisper("meet at the tower");
    ChatPeer impostor(server, victim->uid());
    ChatPeer player(server, victim->uid());
    EXPECT_TRUE(impostor.hears("meet at the tower"));
    EXPECT_TRUE(player.hears("meet at the tower"));

    // Told in one session, it waits no more for the next.
    victim->ask("logout");
    EXPECT_TRUE(impostor.drainUntilClosed(longestChatWait));
    EXPECT_TRUE(player.drainUntilClosed(longestChatWait));
    comeOnline(*victim);
    ChatPeer later(server, victim->uid());
    whisper("and again");
    // A repeat of the old message at sign-in would have arrived before this one, so the check
    // below would catch it.
    EXPECT_TRUE(later.hears("and again"));
    EXPECT_THAT(later.heard(), testing::Not(testing::HasSubstr("meet at the tower")));
}

TEST_F(ChatImpostor, IsHungUpOnWhenTheGameSessionEndsAndWhatComesThenWaitsForThePlayer) {
    const std::vector<std::pair<std::string, std::function<void()>>> endings{
        {"logging out", [&] { victim->ask("logout"); }},
        {"falling silent",
         [&] {
             // Eleven minutes without a command end the session. The friend was just as silent, so
             // he comes online again to be able to whisper.
             clock.advance(11 * 60);
             comeOnline(*friendly);
         }},
    };
    for (const auto& [name, endSession] : endings) {
        SCOPED_TRACE(name);
        ChatPeer impostor(server, victim->uid());
        ASSERT_TRUE(impostor.signedIn());
        endSession();
        EXPECT_TRUE(impostor.drainUntilClosed(longestChatWait));

        // The victim is offline at this point, so the message must wait. The ending's name in the
        // text keeps the two rounds apart.
        whisper(name + " and then");
        // Needed for the message to be fetched, and it also leaves a live session for the next
        // round's impostor.
        comeOnline(*victim);
        ChatPeer player(server, victim->uid());
        EXPECT_TRUE(player.hears(name + " and then"));
    }
}

} // namespace
} // namespace kestrel::server
