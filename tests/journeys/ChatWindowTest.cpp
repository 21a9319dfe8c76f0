/*
 * Tests the chat window and the strip on the main page as a player sees them: sharing a piece, the
 * limits on sending, the length and scrolling of the log, recent speakers and voice clips.
 * Messages come in through `hear` or from a second client on the same server, and the results are
 * read from widgets, toasts and the requests sent. Bubbles are numbered from 1 in the order of the
 * log, so a number also tells how many came before it.
 */
#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "engine/widgets/TextInput.h"
#include "model/Model.h"
#include "server/game/Player.h"
#include "tests/journeys/ChatJourney.h"

namespace kestrel::chatting {
namespace {

// Plays every clip for ever.
struct Voice final : ChatVoice {
    void stopTalk(bool) override {}
    void downLoadMedia(const std::string& url) override {
        played.push_back(url);
        playing = true;
    }
    bool isPlaying() const override { return playing; }
    void stopPlay() override { playing = false; }

    std::vector<std::string> played;
    bool playing = false;
};

TEST(ChatWindow, OnePlayerSharesAPieceAndAnotherReadsIt) {
    Driver ash, bree(ash, {});
    // Given before the login, so that the record Ash loads already holds the piece.
    const Whole eid = ash.server().giveEquipment("Ash", 11010);
    ash.login();
    enterChat(bree, "Bree");

    ash.game().dialogs.showDialog(route::EquipDetail{*ash.game().user.findEquip(eid)});
    ash.settle();
    ash.tap("btn_share");
    const std::string link = ash.text("editBox");
    EXPECT_THAT(link, testing::StartsWith("["));
    ash.tap("Button_send");
    // The link is used up by sending, or the next message would carry it again.
    EXPECT_FALSE(ash.game().model.hero.chatLink);
    EXPECT_EQ(bree.text("img_bubble"), link);

    touchMiddleOf(bree, "img_bubble");
    EXPECT_THAT(bree.sent("getEquipInfo"), ElementsAre(fmt::format("[{}]", eid)));
    ASSERT_TRUE(bree.game().dialogs.isShowing(route::EquipDetail::name));
    // The piece is not Bree's, so she can read about it but not share it.
    EXPECT_FALSE(bree.canTap("btn_share"));

    bree.game().dialogs.closeDialog(route::EquipDetail::name);
    // Gone from the server while the link is still in the log. The second tap must ask again and
    // not show what the first one fetched.
    ash.server().edit("Ash", [eid](server::Player& owner) { owner.equips.erase(eid); });
    touchMiddleOf(bree, "img_equip");
    EXPECT_TRUE(bree.toasted("no longer exists"));
    EXPECT_FALSE(bree.game().dialogs.isShowing());
}

TEST(ChatWindow, RefusesEmptyOverlongAndHastyMessages) {
    Driver player;
    player.login();
    // Fills the box through a chat link rather than by typing, since typing stops at 50 characters
    // and could not reach the limit of 100. The window is closed first, because opening it is what
    // puts the link in the box.
    const auto share = [&](std::size_t length) {
        player.game().contract<ChatContract>().switchTo(false);
        player.game().model.hero.chatLink = {1, std::string(length, 'x'), 1};
        player.game().contract<ChatContract>().isChatFirst = true;
        player.game().contract<ChatContract>().switchWindow();
        player.tap("Button_send");
    };
    share(0);
    EXPECT_TRUE(player.toasted("Type a message"));
    share(101);
    EXPECT_TRUE(player.toasted("100 characters"));
    say(player, "");
    share(100);
    // The tap itself took some time, so the moment of sending is set back a little.
    const double sentAt = player.clock().steady() - 0.25;
    EXPECT_EQ(player.text("img_bubble"), std::string(100, 'x'));

    player.fillIn("editBox", std::string(60, 'y'));
    // Stops at 9.9 seconds after the sending, just inside the pause of ten. The refused text stays
    // in the box, and the second tap falls late enough to send it; 50 of the 60 typed characters
    // arrive.
    player.wait(sentAt + 9.9 - player.clock().steady());
    player.tap("Button_send");
    EXPECT_TRUE(player.sees("too fast"));
    EXPECT_FALSE(player.isShown("img_bubble#2"));
    player.tap("Button_send");
    EXPECT_EQ(player.text("img_bubble#2"), std::string(50, 'y'));
}

TEST(ChatWindow, TheStripShowsTheNewestTwoLinesOnTheMainPageOnly) {
    Driver player;
    player.login();
    for (const char* text : {"first", "second", "third"})
        hear(player, textFrame(text));
    // An old time stamp marks this as history, which the strip leaves out.
    hear(player, textFrame("history", {{"ts", 1}}));
    EXPECT_THAT(player.text("img_chatback"), testing::MatchesRegex("Wren: third.Wren: second"));
    // The lines leave after a while, but the newest one stays.
    player.wait(6);
    EXPECT_EQ(player.text("img_chatback"), "Wren: third");

    hear(player, textFrame("fourth"));
    player.tap("pnl_chatLine");
    // Neither what arrives with the window open nor what arrives on another page reaches the
    // strip, so "fourth" is still there on the return.
    hear(player, textFrame("while open"));
    player.tap("btn_bag");
    EXPECT_FALSE(player.isShown("pnl_chat"));
    hear(player, textFrame("elsewhere"));
    player.tap("btn_main");
    EXPECT_EQ(player.text("img_chatback"), "Wren: fourth");
}

TEST(ChatWindow, TheStripLeavesTheGreetingsHistoryToTheLogAndShowsTheChatterThatFollows) {
    Driver player;
    player.login();
    // The greeting fills the log, which the last check confirms, while the strip keeps its
    // invitation.
    player.server().chat().greetAll();
    player.settle();
    EXPECT_EQ(player.text("img_chatback"), "Tap to chat");

    player.server().chat().chatter();
    player.settle();
    EXPECT_THAT(player.text("img_chatback"),
                testing::MatchesRegex(".+: Who else is stuck on the boss of the meadow\\?"));
    player.tap("img_chatback");
    EXPECT_THAT(player.text(worldLog), HasSubstr("Wear your best drops first."));
}

TEST(ChatWindow, TheLogIsBoundedAndFollowsOnlyAReaderAtItsEnd) {
    Driver player;
    enterChat(player);
    std::string flood;
    for (int line = 1; line <= 510; ++line)
        flood += textFrame(fmt::format("line {}", line));
    hear(player, flood);
    auto& log = dynamic_cast<ScrollView&>(player.widget(worldLog));
    EXPECT_THAT(log.content().children(), SizeIs(500));
    EXPECT_EQ(player.text("img_bubble#1"), "line 11");
    EXPECT_TRUE(log.atEnd());

    // Scrolls away from the end. A drag must not count as a tap on the log, which would bring up a
    // toast or a dialog.
    player.drag({320, 700}, {320, 400});
    player.wait(1);
    EXPECT_THAT(player.toasts(), IsEmpty());
    // Held by reference, since the next message pushes out the oldest bubble and shifts the
    // numbers.
    const Node& read = player.widget("img_bubble#490");
    const float before = read.worldBounds().top();
    // A tall message comes in below and an old one goes out above, yet the line being read must
    // not move.
    hear(player, textFrame(std::string(90, 'W')));
    EXPECT_NEAR(read.worldBounds().top(), before, 0.1);
}

TEST(ChatWindow, ATapListsTheTwelveLatestSpeakersButNoIgnoredOne) {
    Driver player;
    enterChat(player);
    touchMiddleOf(player, worldLog);
    EXPECT_THAT(player.toasts(), ElementsAre("Nobody has spoken yet"));

    player.game().contract<ChatContract>().addToIgnoreList(0);
    player.game().contract<ChatContract>().addToIgnoreList(13);
    // Fourteen messages, of which the one from 13 is ignored; the twelve latest of the rest leave
    // out 1. Entries go by message, so 10 stands there twice, and 0 is listed although it was
    // added to the ignore list.
    for (const Whole uid : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 13, 0, 12})
        hear(player, textFrame("hi", {}, {uid, "Someone"}));
    touchMiddleOf(player, worldLog);
    EXPECT_THAT(player.sent("getChatRecent"), ElementsAre(R"(["12,0,10,10,9,8,7,6,5,4,3,2"])"));
}

TEST(ChatWindow, NothingOfOneCharacterPassesToTheNext) {
    Driver player;
    enterChat(player);
    hear(player, textFrame("hello"));
    // Leaves as much behind as possible before the exit: an ignored speaker, a club, the club's
    // page and a filled log. Bree must be able to hear Wren and start with an empty world log.
    player.game().contract<ChatContract>().addToIgnoreList(wren.uid);
    player.game().contract<ChatContract>().updateClub(7);
    player.tap("Button_clubChat");
    player.game().contract<GameUI>().doExitGame();
    player.settle();
    EXPECT_FALSE(player.game().contract<ChatContract>().connected());

    enterChat(player, "Bree");
    touchMiddleOf(player, worldLog);
    EXPECT_TRUE(player.toasted("Nobody has spoken"));
    hear(player, textFrame("welcome"));
    EXPECT_EQ(player.text("img_bubble"), "welcome");
}

TEST(ChatWindow, AClipTappedWhileAnotherPlaysIsNextAndItsEndOpensNothing) {
    Driver player;
    const auto voice = std::make_shared<Voice>();
    ChatContract& chat = player.game().contract<ChatContract>();
    chat.voice = voice;
    enterChat(player);
    chat.sendVoiceMsg("long", 25'000);
    player.settle();
    hear(player, spokenFrame(server::Told::voice, wren, R"({"url": "short", "time": 1200})"));
    // A clip of 25,000 milliseconds is shown as 20', so the label stops at that length.
    EXPECT_EQ(player.text("img_voice#1"), "20'");
    EXPECT_EQ(player.widget("img_voice#1").width(), 195);

    touchMiddleOf(player, "img_voice#1");
    // Tapped while the first still plays, so it has to wait: only "long" has been played so far.
    touchMiddleOf(player, "img_voice#2");
    EXPECT_THAT(voice->played, ElementsAre("long"));
    // The end is reported twice, but "short" may start only once, and no dialog or toast may
    // follow.
    chat.returnPlay();
    chat.returnPlay();
    player.wait(4);
    EXPECT_THAT(voice->played, ElementsAre("long", "short"));
    EXPECT_THAT(player.toasts(), IsEmpty());
    EXPECT_FALSE(player.game().dialogs.isShowing());
}

} // namespace
} // namespace kestrel::chatting
