/*
 * Checks the chat connection from both ends: signing in, coming back after a drop, cutting a byte
 * stream into messages, and who may hear what. A `Driver` built from another shares its server, so
 * what one player sends the other can receive. Tests mostly prepare the server's records with
 * `befriend` or `putInClub`, open the chat with `enterChat`, then push raw frames through `hear`
 * or type with `say`. The preparation has to come before the step that depends on it, as scripted
 * replies are taken by the next matching request.
 */
#include "contracts/GameUI.h"
#include "engine/base/ChatHandshake.h"
#include "engine/io/TcpSocket.h"
#include "features/chat/ChatProtocol.h"
#include "server/chat/Standing.h"
#include "server/frame/Call.h"
#include "server/game/Friendships.h"
#include "server/game/Player.h"
#include "tests/journeys/ChatJourney.h"

namespace kestrel::chatting {
namespace {

using server::chatField;
using server::Told;

// Makes the friendship on the server, acting as `account`. The other player needs no running
// client, only a record, so it also works before he logs in.
void befriend(Driver& player, const std::string& account, const std::string& other) {
    const Whole uid = player.server().player(other).uid;
    player.server().act(account, [uid](server::Call& call) { server::befriend(call, call.player.uid, uid); });
}

// Changes the server's record alone; the player's own client is not told.
void putInClub(Driver& player, const std::string& account, int club) {
    player.server().act(account, [club](server::Call& call) { call.own<server::Standing>().club = club; });
}

// Stands in for the friend list and keeps the private messages handed to it. It starts out not
// loaded, which makes the client ask for the list before it delivers; `load` accepts whatever
// comes.
struct Inbox final : FriendInbox {
    bool isLoaded() const override { return loaded; }
    void load(const Value&) override { loaded = true; }
    void getNewFriendMsg(const PrivateMessage& message) override { messages.push_back(message); }

    bool loaded = false;
    std::vector<PrivateMessage> messages;
};

TEST(ChatConnection, SignsInAgainFiveSecondsAfterADropAndShowsABroadcast) {
    Driver player;
    enterChat(player);
    // Leaves half a frame waiting in the client. Unless the drop discards it, the first bytes of
    // the new connection would be read as its remainder.
    hear(player, textFrame("never finished").substr(0, 20));
    player.server().chat().dropConnections();
    player.settle();
    EXPECT_THAT(player.text(worldLog), HasSubstr("Reconnecting"));
    say(player, "anyone?");
    EXPECT_TRUE(player.toasted("Chat is off"));

    // The two waits hold the retry to a narrow window: still off after four seconds, back soon
    // enough for a broadcast sent 0.6 seconds later.
    player.wait(4);
    EXPECT_FALSE(player.game().contract<ChatContract>().connected());
    player.wait(0.6);
    player.server().chat().broadcast(R"({RTE("The boss wakes", 25, rgb(255, 0, 0))})");
    player.settle();
    EXPECT_THAT(player.text("img_broadcast"), HasSubstr("The boss wakes"));
    EXPECT_THAT(player.text(worldLog), HasSubstr("The boss wakes"));

    // Nothing is typed here: the text refused while the chat was off has stayed in the box and is
    // sent now.
    player.tap("Button_send");
    EXPECT_THAT(player.text(worldLog), HasSubstr("anyone?"));
    const Rect banner = player.widget("img_broadcast").worldBounds();
    EXPECT_TRUE(player.widget("Button_close").worldBounds().intersection(banner).empty())
        << "the banner leaves the window's close button in sight";
    player.tap("Button_close");
    EXPECT_FALSE(player.isShown(worldLog));
}

// The second text takes three bytes in UTF-8, so the single bytes also cut through a character,
// and a length counted in characters would go wrong.
TEST(ChatConnection, FramesSplitAtEveryByteOrGluedTogetherReadTheSame) {
    Driver player;
    enterChat(player);
    const std::string frames = textFrame("one") + textFrame("二");
    // A frame of the game passes after each byte, so the client has to keep what it has read so
    // far between reads.
    for (const char byte : frames) {
        player.server().chat().sendToAll({byte});
        player.frame(0.05);
    }
    // The same bytes again in one piece. Two messages from each way make four bubbles,
    // alternating; a fifth would mean that something was read twice.
    hear(player, frames);
    for (int bubble = 1; bubble <= 4; ++bubble)
        EXPECT_EQ(player.text(fmt::format("img_bubble#{}", bubble)), bubble % 2 == 1 ? "one" : "二");
    EXPECT_FALSE(player.isShown("img_bubble#5"));
}

TEST(ChatConnection, SurvivesHostileFramesAndFields) {
    Driver player({.toleratesErrors = true});
    enterChat(player);
    const std::string overlongField = chatFrame(Told::text, 1, -1);
    // Sends an unknown id, a field with a length of -1, a body that is not JSON, and then two good
    // messages. The bad ones may cost no more than themselves: the first bubble belongs to the
    // fourth frame.
    hear(player, chatFrame(Told{77}, "secret") + overlongField + spokenFrame(Told::text, wren, "secret") +
                     textFrame("{1} %s {RTE('x')}", {{"chid", 9999}, {"countryId", 1009}}) +
                     textFrame("last", {{"countryId", 1002}, {"countryMemberClass", 5}}));
    EXPECT_THAT(player.errors(), ElementsAre(HasSubstr(": 77"), HasSubstr("1022 is malformed")));
    // The content of a rejected message must stay out of the error log.
    EXPECT_THAT(player.errors(), Not(Contains(HasSubstr("secret"))));
    // Braces, percent signs and markup typed by a player appear as typed and are not expanded.
    EXPECT_EQ(player.text("img_bubble#1"), "{1} %s {RTE('x')}");
    // Country 1009 gets no prefix before the name, while 1002 does.
    EXPECT_THAT(player.text("txt_record#3"), testing::StartsWith("Wren:"));
    EXPECT_THAT(player.text("txt_record#4"),
                testing::StartsWith("[" + UICommon::countryName(1002) + "]Wren:"));

    // A lone -1 where the next frame should begin leaves no way to find the one after it, so the
    // client gives up the connection instead of skipping a message.
    hear(player, chatField(-1));
    EXPECT_FALSE(player.game().contract<ChatContract>().connected());
    // Just longer than the five seconds before a new attempt.
    player.wait(5.2);
    // A hundred unknown ids must not make a hundred errors; the log stays within 32 in all, and
    // the next good message still arrives.
    for (int id = 2000; id < 2100; ++id)
        player.server().chat().sendToAll(chatFrame(Told{id}));
    hear(player, textFrame("back again"));
    EXPECT_TRUE(player.sees("back again"));
    EXPECT_LE(player.errors().size(), 32U);
}

// The last two keep the chat server's port, as a spoilt reply may, but name hosts where nothing listens.
TEST(ChatConnection, AMalformedOrDeadAddressIsAConnectFailure) {
    Driver player;
    enterChat(player);
    const int port = player.server().chat().port();
    // The first six cannot be split into a host and a port: one has a port that is no number, one
    // a port too large for 32 bits, one a colon too many. They must end like a dead host, without
    // a crash.
    for (const std::string& address :
         std::vector<std::string>{"", "127.0.0.1", ":", "127.0.0.1:port", "127.0.0.1:99999999999", "a:1:2",
                                  fmt::format("127.0.0.2:{}", port), fmt::format("192.0.2.1:{}", port)}) {
        player.game().user.server->chatserver = address;
        player.game().contract<ChatContract>().create(player.game().contract<GameUI>().layer(Layer::chat));
        player.game().contract<ChatContract>().switchWindow();
        // Long enough to give up on a host that never answers, yet shorter than the pause before
        // the next attempt.
        player.wait(3.2);
        EXPECT_THAT(player.text(worldLog), HasSubstr("Reconnecting")) << address;
    }
}

TEST(ChatConnection, StaysOffUntilSwitchedOn) {
    Driver player;
    // Stored before the login, so that the chat finds itself switched off from the start.
    player.engine().store.set(chatSwitchKey, "0");
    enterChat(player);
    EXPECT_TRUE(player.sees("Chat is off"));
    EXPECT_FALSE(player.game().contract<ChatContract>().connected());

    player.game().contract<ChatContract>().chatSetup(true);
    player.settle();
    EXPECT_TRUE(player.game().contract<ChatContract>().connected());
    player.game().contract<ChatContract>().chatSetup(false);
    // Ten seconds span two retry pauses, so a hang-up of the player's own choice is shown not to
    // start the reconnecting.
    player.wait(10);
    EXPECT_FALSE(player.game().contract<ChatContract>().connected());
    EXPECT_FALSE(player.sees("Reconnecting"));
}

TEST(ChatConnection, GreetsEachPlayerInTheLanguageOfHisCommands) {
    const std::array<std::string, 3> english{"en", "Good hunting!", "Any tips for the first boss?"};
    const std::array<std::string, 3> chinese{"zh_TW", "祝你狩獵順利！", "第一個BOSS有什麼訣竅嗎？"};
    // A new `Driver` for each language, so the texts of the first cannot satisfy the checks of the
    // second.
    for (const auto& [language, banner, smallTalk] : {english, chinese}) {
        Driver player({.language = language});
        enterChat(player);
        player.server().chat().greetAll();
        player.settle();
        EXPECT_THAT(player.text("img_broadcast"), HasSubstr(banner));
        EXPECT_THAT(player.text(worldLog), HasSubstr(smallTalk));
    }
}

TEST(ChatConnection, ClubTalkReachesOnlyTheClubAndWaitsForThoseAway) {
    // All three share one server. Cole is put in the club now but logs in only after the message
    // was sent.
    Driver ash, outsider(ash, {}), latecomer(ash, {});
    putInClub(ash, "Ash", 7);
    putInClub(ash, "Cole", 7);
    enterChat(ash);
    enterChat(outsider, "Bree");
    outsider.tap("Button_clubChat");
    EXPECT_TRUE(outsider.toasted("not in a club"));
    // Claiming a club is not being in it.
    outsider.game().contract<ChatContract>().updateClub(7);

    ash.tap("Button_clubChat");
    say(ash, "raid at six");
    EXPECT_THAT(ash.text(clubLog), HasSubstr("raid at six"));
    EXPECT_FALSE(outsider.sees("raid at six"));
    // Out of the club, Ash finds the earlier talk in the world log, marked as the club's.
    ash.game().contract<ChatContract>().updateClub(0);
    EXPECT_THAT(ash.text(worldLog), HasSubstr("[Club]"));

    // The server kept the message for Cole, and it arrives with its age.
    enterChat(latecomer, "Cole");
    EXPECT_THAT(latecomer.text("txt_record#3"), testing::AllOf(HasSubstr("raid at six"), HasSubstr("ago]")));
    // Drops the clients and gives them time to sign in again. What Cole has already received must
    // not be delivered a second time.
    ash.server().chat().dropConnections();
    ash.wait(6);
    EXPECT_FALSE(latecomer.isShown("img_bubble#2"));
}

TEST(ChatConnection, APrivateMessageOutlivesAFailedFriendList) {
    Driver ash, bree(ash, {});
    const auto inbox = std::make_shared<Inbox>();
    bree.game().contract<ChatContract>().friends = inbox;
    // The echoes of Ash's own messages ask for no list of his.
    const auto ashInbox = std::make_shared<Inbox>();
    // Otherwise his client could use up the reply that is scripted for Bree's.
    ashInbox->loaded = true;
    ash.game().contract<ChatContract>().friends = ashInbox;
    enterChat(ash);
    enterChat(bree, "Bree");
    befriend(ash, "Ash", "Bree");

    // Scripts the friend list's reply before sending, because the arriving message is what makes
    // Bree's client ask for it.
    const auto whisper = [&](const std::string& text, const std::string& friendList) {
        ash.server().answerNext("friendList", "[1, " + friendList + "]");
        ash.game().contract<ChatContract>().sendPrivateMsg(bree.game().user.uid, text);
        ash.settle();
    };
    // The list is refused, so the message has to be held back and not lost. The next one asks
    // again, and then both arrive in the order they were sent.
    whisper("psst", R"([0, "Try later"])");
    EXPECT_TRUE(bree.toasted("Try later"));
    whisper("hello?", "[1, {}]");

    // An `ASSERT`, as the lines below index into the vector.
    ASSERT_THAT(inbox->messages, SizeIs(2));
    EXPECT_EQ(inbox->messages[0].text, "psst");
    EXPECT_EQ(inbox->messages[0].senderId, ash.game().user.uid);
    EXPECT_FALSE(bree.sees("psst"));
}

// Bree is away when the message is sent and gets it on login. The drop afterwards makes her sign
// in again, which must not bring it back.
TEST(ChatConnection, APrivateMessageWaitsForOneWhoIsAwayAndComesOnce) {
    Driver ash, bree(ash, {});
    const auto inbox = std::make_shared<Inbox>();
    inbox->loaded = true;
    bree.game().contract<ChatContract>().friends = inbox;
    ash.login();
    befriend(ash, "Ash", "Bree");
    ash.game().contract<ChatContract>().sendPrivateMsg(ash.server().player("Bree").uid, "see you");
    bree.login("Bree");
    ash.server().chat().dropConnections();
    ash.wait(6);

    ASSERT_THAT(inbox->messages, SizeIs(1));
    EXPECT_EQ(inbox->messages[0].text, "see you");
    EXPECT_GT(inbox->messages[0].ts, 0);
}

// Ash joins the club on the server after signing in, so only the notice about his country can make
// the server read his record anew.
TEST(ChatConnection, AChangeOfCountryShowsInTheNextMessageAndMakesTheServerLookAgain) {
    Driver ash, bree(ash, {});
    putInClub(bree, "Bree", 7);
    enterChat(ash);
    enterChat(bree, "Bree");
    // That club talk reaches Ash afterwards shows that the notice got through.
    putInClub(ash, "Ash", 7);
    ash.game().contract<ChatContract>().updateCvc(1002, CountryPost::king);
    say(ash, "kneel");
    EXPECT_THAT(bree.text(worldLog), HasSubstr("[King of " + UICommon::countryName(1002) + "]"));

    bree.tap("Button_clubChat");
    say(bree, "never");
    EXPECT_TRUE(ash.sees("never"));
}

// The steal is noted by the player it concerns; the sender's own client must stay without it.
TEST(ChatConnection, AGameMethodReachesOnlyThePlayerConcerned) {
    Driver ash, bree(ash, {});
    ash.login();
    bree.login("Bree");
    ash.game().contract<ChatContract>().sendSteal(bree.game().user.uid);
    ash.settle();
    EXPECT_TRUE(bree.game().contract<ChatContract>().gameMethod.contains("steal"));
    EXPECT_THAT(ash.game().contract<ChatContract>().gameMethod, IsEmpty());
}

TEST(ChatConnection, TheServerHangsUpOnImpostors) {
    Driver player;
    player.login();
    const Whole uid = player.game().user.uid;
    const auto frame = [](int id, const auto&... fields) { return chatFrame(Told{id}, fields...); };
    const std::string signIn = frame(4, uid, chatHandshake(), 0);
    // Opens a bare connection beside the game's, sends the bytes in one go and tells whether the
    // server closed it.
    const auto hangsUpOn = [&](const std::string& bytes) {
        const auto socket = player.engine().openSocket("127.0.0.1", player.server().chat().port());
        socket->pollConnect();
        socket->write(bytes);
        socket->read();
        return socket->broken();
    };
    const auto body = R"({"channel": "club"})";
    // The good case comes first: without it, a server that hung up on everyone would pass the list
    // below.
    EXPECT_FALSE(hangsUpOn(signIn + frame(16, uid, body)));
    // In turn: a handshake off by one bit, a uid without a player, talk before signing in, talk
    // under another uid, a body that is not JSON, and two impossible lengths.
    for (const std::string& bytes :
         {frame(4, uid, chatHandshake() ^ 1, 0), frame(4, 99'999, chatHandshake(), 0), frame(16, uid, body),
          signIn + frame(16, uid + 1, body), signIn + frame(16, uid, "["), chatField(-1), chatField(0)})
        EXPECT_TRUE(hangsUpOn(bytes)) << testing::PrintToString(bytes.size());
    // The other connections used this player's uid, yet his own must have survived them.
    EXPECT_TRUE(player.game().contract<ChatContract>().connected());

    const auto signInOf = [&](const std::string& account) {
        return frame(4, player.server().player(account).uid, chatHandshake(), 0);
    };
    // A correct handshake is not enough: the account has a record but has never logged in. The
    // same bytes are refused after leaving the game, accepted after a new login and refused again
    // after the relaunch.
    EXPECT_TRUE(hangsUpOn(signInOf("NeverCame")));
    player.game().contract<GameUI>().doExitGame();
    player.settle();
    EXPECT_TRUE(hangsUpOn(signIn));

    player.login();
    EXPECT_FALSE(hangsUpOn(signIn));
    player.relaunch(3600);
    EXPECT_TRUE(hangsUpOn(signIn));
}

} // namespace
} // namespace kestrel::chatting
