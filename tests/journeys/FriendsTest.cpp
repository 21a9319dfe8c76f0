/*
 * Covers friends, their private conversations, the chat settings and the list of recent speakers.
 * Drivers built from another one share its server, so two real clients can befriend, write and
 * mail each other; elsewhere a computer-run friend is made on the server directly, or text frames
 * are handed to the client as if the chat server had sent them. The tests then compare what the
 * conversation shows with what the server holds. A friendship made on the server reaches the
 * client only when it fetches the friend list, so the dialog is opened after that or the list is
 * fetched again.
 */
#include "contracts/social.h"
#include "engine/base/ChatHandshake.h"
#include "engine/io/TcpSocket.h"
#include "model/User.h"
#include "server/chat/ChatServer.h"
#include "server/frame/Call.h"
#include "server/game/Friendships.h"
#include "tests/journeys/ChatJourney.h"

namespace kestrel::chatting {
namespace {

// The scroll view that shows the lines of the chosen friend's conversation.
constexpr auto conversation = "scv_say";
const std::string friendRow = "list_friend/lbl_name";

// Writes the friendship into the server without any request, so the client does not know of it
// yet.
void befriendComputerRun(Driver& player, Whole uid) {
    player.server().act(player.account(),
                        [uid](server::Call& call) { server::befriend(call, uid, call.player.uid); });
}

// An open dialog is closed first, so that the friends are opened anew and not left on the tab and
// the data of the last use.
void openFriends(Driver& player) {
    if (player.game().dialogs.isShowing(route::Friend::name))
        player.tap("btn_close");
    player.tap("btn_gift");
}

void sayPrivately(Driver& player, const std::string& text) {
    player.fillIn("input_say", text);
    player.tap("btn_send");
}

// The sender and the receiver as the body names them. The speaker of a frame is given apart from
// this, which lets a test make the two disagree.
Json::Object privateBody(Whole from, Whole to) {
    return {{"channel", "friend"}, {"touid", to}, {"myUid", from}};
}

// Two real clients on one server: one asks by id, the other accepts, and they talk.
TEST(Friends, TwoPlayersBecomeFriendsAndTalkInTheirOwnConversationOnly) {
    Driver ash, bree(ash, {});
    pauseIdleLoop(ash);
    pauseIdleLoop(bree);
    ash.login();
    // Gives Ash a second friend, whose conversation must stay empty while Ash and Bree talk.
    befriendComputerRun(ash, 1);
    bree.login("Bree");
    const Whole ashId = ash.game().user.uid, breeId = bree.game().user.uid;
    const std::string breeName = bree.server().player("Bree").uname;
    // The order of the two friends is not taken for granted: if the first row does not hold Bree's
    // name, the path gets #2 and so means the second row.
    const auto breeRow = [&](const std::string& path) {
        return ash.text(path) == breeName ? path : path + "#2";
    };

    openFriends(bree);
    bree.tap("btn_find");
    bree.fillIn("input_find", std::to_string(ashId));
    bree.tap("btn_search");
    bree.tap("btn_add");
    EXPECT_TRUE(bree.toasted("Friend request sent"));
    EXPECT_EQ(bree.text("item_list_find/lbl_state"), "Requested");

    openFriends(ash);
    ash.tap("btn_req");
    ASSERT_THAT(ash.text("item_list"), HasSubstr(breeName));
    // Another request may stand in the list beside Bree's, so her button is chosen by the name in
    // the first row.
    ash.tap(ash.text("item_list/lbl_name") == breeName ? "btn_accept" : "btn_accept#2");
    EXPECT_TRUE(ash.toasted("accepted"));
    const std::size_t fetched = ash.sent("friendList").size();
    ash.tap("btn_list");
    EXPECT_EQ(ash.sent("friendList").size(), fetched + 1) << "an accepted request fetches the list again";
    ash.tap(breeRow(friendRow));
    sayPrivately(ash, "welcome, Bree");
    EXPECT_THAT(ash.text(conversation), HasSubstr("Me: welcome, Bree"));

    // Bree's dialog was open before Ash accepted. Opened again, it has Ash as a friend and shows
    // the line that came in the meantime.
    openFriends(bree);
    EXPECT_THAT(bree.text(conversation), HasSubstr("welcome, Bree"));
    sayPrivately(bree, "thanks!");
    EXPECT_THAT(bree.text(conversation), HasSubstr("Me: thanks!"));
    EXPECT_THAT(ash.text(conversation), HasSubstr(breeName + ": thanks!"));
    EXPECT_FALSE(ash.isShown("img_new#1") && ash.isShown("img_new#2")) << "no mark on the friend talked to";

    // Picks the row that is not Bree's, the reverse of the choice in breeRow.
    ash.tap(breeRow(friendRow) == friendRow ? friendRow + "#2" : friendRow);
    EXPECT_EQ(ash.text(conversation), "") << "the other friend's conversation";
    ash.tap(breeRow(friendRow));
    EXPECT_THAT(ash.text(conversation), testing::AllOf(HasSubstr("welcome, Bree"), HasSubstr("thanks!")));
    // Opening and closing the dialogs must not have made Bree's client sign in to the chat again.
    EXPECT_EQ(ash.server().chat().signIns(breeId), 1);

    // A mail from one to the other, and the answer from the mailbox. The marks reach the other as typed.
    const std::string note = R"(Tower at 9? "Yes" & 100%+1\)";
    bree.tap("btn_close");
    bree.game().dialogs.showDialog(route::FriendMail{ashId, ash.server().player("Ash").uname});
    bree.settle();
    bree.fillIn("TextField_message", note);
    bree.tap("btn_send");
    EXPECT_TRUE(bree.toasted("Sent"));
    EXPECT_FALSE(bree.game().dialogs.isShowing(route::FriendMail::name));

    ash.tap("btn_close");
    ash.tap("btn_mail");
    // Value counts from one, so this is the first mail in the list. Its id is part of the name of
    // its row: mail 7 would be found under mail_7/.
    const Whole fromBree = Value(ash.ask("getMail"))[2][1]["mid"].whole();
    const std::string letter = fmt::format("mail_{}/", fromBree);
    EXPECT_EQ(ash.text(letter + "txt_content"), fmt::format("From {}, <1m ago\n{}\n", breeName, note));
    ash.tap(letter + "btn_friend");
    EXPECT_EQ(ash.text("lbl_title"), "Mail to " + breeName);
    ash.fillIn("TextField_message", "See you there");
    ash.tap("btn_send");
    EXPECT_TRUE(ash.toasted("Sent"));

    bree.tap("btn_mail");
    EXPECT_THAT(bree.text("maillist"), HasSubstr("See you there"));
    // Bree has the answer alone; her own mail to Ash must not turn up in her mailbox.
    EXPECT_THAT(Value(bree.ask("getMail"))[2].list(), SizeIs(1));
    expectInStepWithServer(ash);
    expectInStepWithServer(bree);
}

TEST(Friends, AForgedSenderIsDroppedAndAnEchoGoesOnlyToItsConversation) {
    Driver player;
    player.login();
    befriendComputerRun(player, 1);
    befriendComputerRun(player, 2);
    const Whole me = player.game().user.uid;
    // A frame names its sender twice, in the body and as the speaker. The forged one has 1 in the
    // body and 2 as the speaker, and since the two differ it must be dropped from both
    // conversations.
    const server::Speaker first{1, "First", Sex::male};
    const server::Speaker second{2, "Second", Sex::female};
    openFriends(player);
    // Finds the row of a friend by the name that the server gives for the uid, as the order of the
    // rows is not fixed.
    const auto rowOf = [&](Whole uid) {
        const std::string name = Value(player.ask("selectByUid", {uid}))[2]["uname"].text();
        return player.text(friendRow) == name ? friendRow : friendRow + "#2";
    };
    // The echo to the second arrives while the first one's conversation is on screen.
    player.tap(rowOf(1));

    // A friend's client writing a body in another friend's name.
    hear(player, textFrame("forged", privateBody(1, me), second));
    hear(player, textFrame("from the second", privateBody(2, me), second));
    // An echo of the player's own line has the player as its sender, so it can be filed only by
    // its receiver, here friend 2.
    hear(player, textFrame("mine to the second", privateBody(me, 2), {me, "Ash", Sex::male}));
    EXPECT_THAT(player.text(conversation), Not(HasSubstr("mine to the second")));
    hear(player, textFrame("from the first", privateBody(1, me), first));

    // The text is kept before the switch, because the same widget then shows the other
    // conversation.
    const std::string ofFirst = player.text(conversation);
    player.tap(rowOf(2));
    const std::string ofSecond = player.text(conversation);
    EXPECT_THAT(ofFirst, Not(HasSubstr("forged")));
    EXPECT_THAT(ofFirst, Not(HasSubstr("mine to the second")));
    EXPECT_THAT(ofSecond, testing::AllOf(HasSubstr("from the second"), HasSubstr("Me: mine to the second")));
    EXPECT_THAT(ofSecond, Not(HasSubstr("forged")));
}

TEST(Friends, AConversationKeepsTheLatestTwentyLines) {
    Driver player;
    player.login();
    befriendComputerRun(player, 1);
    const Whole me = player.game().user.uid;
    const server::Speaker friendly{1, "Friendly", Sex::female};
    hear(player, textFrame("line 0", privateBody(1, me), friendly));
    EXPECT_TRUE(player.isShown("img_new_friend")) << "the main page tells of it";
    for (int line = 1; line <= 20; ++line)
        hear(player, textFrame(fmt::format("line {}", line), privateBody(1, me), friendly));

    openFriends(player);
    EXPECT_FALSE(player.isShown("img_new_friend"));
    // Each line is a child of the scroll view's content, so counting the children also finds lines
    // that are scrolled out of view.
    const auto lines = [&] {
        std::vector<std::string> texts;
        for (const NodePtr& line :
             dynamic_cast<ScrollView&>(player.widget(conversation)).content().children())
            texts.push_back(line->shownText());
        return texts;
    };
    ASSERT_THAT(lines(), SizeIs(20));
    EXPECT_EQ(lines().front(), "Friendly: line 1");
    hear(player, textFrame("line 21", privateBody(1, me), friendly));
    ASSERT_THAT(lines(), SizeIs(20));
    EXPECT_EQ(lines().front(), "Friendly: line 2");
    EXPECT_THAT(player.text(conversation), HasSubstr("line 21"))
        << "the open conversation follows the newest";
}

TEST(Friends, AMessageWaitingOnTheServerShowsHowLongItWaited) {
    Driver player;
    player.login();
    befriendComputerRun(player, 1);
    const Whole me = player.game().user.uid;
    Json::Object waited = privateBody(1, me);
    // The time lies 3 * 3600 + 60 = 10860 seconds back, which is shown as 3h 1m.
    waited.emplace_back("ts", static_cast<Whole>(player.game().getSystemTime()) - 3 * 3600 - 60);
    hear(player, textFrame("while you were away", waited, {1, "Friendly", Sex::female}));
    openFriends(player);
    EXPECT_EQ(player.text("txt_line"), "Friendly: while you were away[sent 3h 1m ago]");
}

TEST(Friends, WithoutAFriendTheListSaysSoAndItsControlsAreDimmedAndSendingIsRefusedTooFastAndWithChatOff) {
    constexpr std::array controls{"btn_send", "btn_info", "btn_del"};
    Driver player;
    player.login();
    openFriends(player);
    EXPECT_TRUE(player.sees("No friends yet"));
    for (const char* control : controls)
        EXPECT_FALSE(player.canTap(control)) << control;

    befriendComputerRun(player, 1);
    // The friend was made behind the client's back. After the pause, going to another tab and back
    // brings the list up to date.
    player.wait(6);
    player.tap("btn_req");
    player.tap("btn_list");
    EXPECT_FALSE(player.sees("No friends yet"));
    for (const char* control : controls)
        EXPECT_TRUE(player.canTap(control)) << control;
    sayPrivately(player, "hello");
    // Sent right after the first line and therefore refused; the same text goes through once two
    // seconds have passed.
    sayPrivately(player, "again");
    EXPECT_TRUE(player.toasted("wait 2 seconds"));
    player.wait(2);
    sayPrivately(player, "again");
    EXPECT_THAT(player.text(conversation), testing::AllOf(HasSubstr("Me: hello"), HasSubstr("Me: again")));
    EXPECT_THAT(player.text(conversation), HasSubstr(": Hello there!")) << "a computer-run friend answers";
    std::string fifty;
    // Each of these characters takes three bytes in UTF-8, so the text has 50 characters but 150
    // bytes. A limit counted in bytes would cut or refuse it.
    for (int i = 0; i < 50; ++i)
        fifty += "界";
    player.wait(2);
    sayPrivately(player, fifty);
    EXPECT_THAT(player.text(conversation), HasSubstr("Me: " + fifty)) << "characters, not bytes";

    player.game().contract<ChatContract>().chatSetup(false);
    // The pause rules out the refusal for writing too fast, so the toast can only come from the
    // chat being off.
    player.wait(2);
    sayPrivately(player, "still there?");
    EXPECT_TRUE(player.toasted("Chat is off"));
}

// The computer-run player who asked today, the one request in the list.
TEST(Friends, ARefusedAnswerKeepsItsButtonsAndADeclinedRequestStaysDeclined) {
    Driver player;
    player.login();
    openFriends(player);
    player.tap("btn_req");
    // The refusal applies to the next answer only. The row must keep its buttons, because the
    // request is still open and is declined right after.
    refuseNext(player, "addFriend");
    player.tap("btn_accept");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_TRUE(player.canTap("btn_accept"));
    player.tap("btn_reject");
    EXPECT_TRUE(player.toasted("declined"));
    EXPECT_EQ(player.text("item_list/lbl_state"), "Declined");
    EXPECT_FALSE(player.isShown("btn_accept"));
    // The server no longer lists the request, so the decline is more than a label on the row.
    EXPECT_THAT(Value(player.ask("friendReqlist"))[2].list(), IsEmpty());
}

// The tap meets a server that cannot be reached and must end in the alert. The server is back
// before this returns, so the caller can ask it what really happened.
void tapWhileTheServerIsDown(Driver& player, const std::string& path) {
    player.server().goDown();
    player.tap(path);
    player.settle();
    EXPECT_TRUE(player.sees(unreachableServer)) << path;
    player.server().comeBack();
    player.game().alerts.closeAlert();
}

TEST(Friends, AnAnswerOrRequestLostOnTheNetworkChangesNothing) {
    Driver player;
    pauseIdleLoop(player);
    player.login();
    openFriends(player);
    player.tap("btn_req");
    tapWhileTheServerIsDown(player, "btn_accept");
    EXPECT_TRUE(player.canTap("btn_accept"));
    // Asked of the server itself: the request is still waiting and no friendship has come about.
    EXPECT_THAT(Value(player.ask("friendReqlist"))[2].list(), SizeIs(1));
    EXPECT_THAT(Value(player.ask("friendList"))[2].list(), IsEmpty());

    player.tap("btn_find");
    player.fillIn("input_find", "2");
    player.tap("btn_search");
    tapWhileTheServerIsDown(player, "btn_add");
    EXPECT_TRUE(player.canTap("btn_add"));
    // The row must not claim a request that never reached the server, and the button stays usable
    // for another try.
    EXPECT_NE(player.text("item_list_find/lbl_state"), "Requested");
    expectInStepWithServer(player);
}

TEST(Friends, AFriendFoundByNameIsAskedAndARemovedFriendLeavesNoConversation) {
    Driver player;
    player.login();
    befriendComputerRun(player, 1);
    // The name of player 2 is fetched from the server, so the search does not rely on a fixed
    // name.
    const std::string name = Value(player.ask("selectByUid", {2}))[2]["uname"].text();
    openFriends(player);
    player.tap("btn_find");
    player.fillIn("input_find", "0");
    player.tap("btn_search");
    // A lone 0 is searched as a name and sent as text, whereas the uid typed in the first test
    // finds the player by id.
    EXPECT_THAT(player.sent("selectByName"), ElementsAre(R"(["0"])"));
    player.fillIn("input_find", name);
    player.tap("btn_search");
    player.tap("btn_add");
    EXPECT_THAT(player.sent("reqFriend"), ElementsAre("[2]"));

    player.tap("btn_list");
    sayPrivately(player, "bye");
    EXPECT_THAT(player.text(conversation), HasSubstr("bye"));
    // The first removal is refused after the player has confirmed it, and the conversation must
    // survive that. The second goes through and empties both the conversation and the list.
    refuseNext(player, "delFriend");
    player.tap("btn_del");
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_THAT(player.text(conversation), HasSubstr("bye"));
    player.tap("btn_del");
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("Friend removed"));
    EXPECT_EQ(player.text(conversation), "");
    EXPECT_FALSE(player.isShown(friendRow));
    EXPECT_THAT(Value(player.ask("friendList"))[2].list(), IsEmpty());
}

TEST(ChatSettings, SwitchingChatOffClosesTheConnectionAndOnAgainSignsInOnce) {
    Driver player;
    pauseIdleLoop(player);
    enterChat(player);
    const Whole me = player.game().user.uid;
    ASSERT_EQ(player.server().chat().connectionsOf(me), 1);

    player.tap("Button_chatSet");
    // Saves with nothing switched, which must leave the stored settings as they are.
    player.tap("btn_save");
    EXPECT_EQ(player.engine().store.get(chatSwitchKey), "1") << "nothing changed, nothing stored";
    player.tap("Button_chatSet");
    // Both rows are switched before one save, so each must reach its own key in the store.
    player.tap("row_chat");
    player.tap("row_chat_1");
    player.tap("btn_save");
    EXPECT_EQ(player.engine().store.get(chatSwitchKey), "0");
    EXPECT_EQ(player.engine().store.get(chatLocationKey), "0");
    EXPECT_THAT(player.text(worldLog), HasSubstr("Turning chat off"));
    // Counted on the chat server, so the client has really closed its connection and not merely
    // stopped showing messages.
    EXPECT_EQ(player.server().chat().connectionsOf(me), 0);

    player.tap("Button_chatSet");
    EXPECT_TRUE(player.widget("row_chat/checkbox").visible());
    player.tap("row_chat");
    player.tap("btn_save");
    // Signing in again takes some time after the save.
    player.wait(6);
    EXPECT_EQ(player.server().chat().connectionsOf(me), 1);
    // One sign-in from entering the chat and one from switching it on again; a third would mean
    // that the client connected twice.
    EXPECT_EQ(player.server().chat().signIns(me), 2);
    expectInStepWithServer(player);
}

// What another player's connection hears of Ash's world messages.
TEST(ChatSettings, AHiddenLocationIsTheFlagOfLaterMessages) {
    Driver ash, bree(ash, {});
    enterChat(ash);
    bree.login("Bree");
    // A bare socket beside Bree's client, because the flag has to be read from the raw frame and
    // not from what a client shows of it.
    const auto listener = ash.engine().openSocket(server::ChatServer::host, ash.server().chat().port());
    listener->pollConnect();
    constexpr int signIn = 4;
    // Signs in with Bree's uid, so that the chat server passes the world messages on to this
    // socket.
    listener->write(chatFrame(server::Told{signIn}, bree.game().user.uid, chatHandshake(), 0));
    // Takes away what the sign-in brought, so that the next read begins with Ash's message.
    listener->read();
    // Sends a world message as Ash and tells whether its frame shows the location. The text is
    // checked first, as a frame that never arrived would otherwise look like a hidden location.
    const auto flagOfNext = [&](const std::string& text) {
        // Keeps the two messages apart in time, so that the second is not sent too soon after the
        // first.
        ash.wait(10);
        say(ash, text);
        const std::string heard = listener->read();
        EXPECT_THAT(heard, HasSubstr(text));
        return heard.find(R"("addrchat":1)") != std::string::npos;
    };

    EXPECT_TRUE(flagOfNext("shown"));
    ash.tap("Button_chatSet");
    ash.tap("row_chat_1");
    ash.tap("btn_save");
    EXPECT_FALSE(flagOfNext("hidden"));
    EXPECT_TRUE(ash.game().contract<ChatContract>().connected()) << "only the flag changes";
}

TEST(ChatSettings, CancellingKeepsTheStoredSettings) {
    Driver player;
    enterChat(player);
    player.tap("Button_chatSet");
    // The switch is moved in the dialog only; without a save neither the store nor the connection
    // may follow it.
    player.tap("row_chat");
    player.tap("btn_cancel");
    EXPECT_EQ(player.engine().store.get(chatSwitchKey), "1");
    EXPECT_TRUE(player.game().contract<ChatContract>().connected());
}

TEST(RecentSpeakers, ATapOnAHeadOpensThatPlayersCardAboveTheGrid) {
    Driver ash, bree(ash, {});
    enterChat(ash);
    enterChat(bree, "Bree");
    say(bree, "hello world");
    touchMiddleOf(ash, "img_bubble");
    ASSERT_TRUE(ash.game().dialogs.isShowing(route::ChatRecent::name));
    // The uid is sent as text in quotes, unlike the bare number of reqFriend.
    EXPECT_THAT(ash.sent("getChatRecent"), ElementsAre(fmt::format(R"(["{}"])", bree.game().user.uid)));
    EXPECT_EQ(ash.text("grid/lbl_name"), bree.server().player("Bree").uname);
    ash.tap("grid/img_icon");
    EXPECT_TRUE(ash.game().dialogs.isShowing(route::PvpDetail::name));
    // The card must leave the grid open beneath it, so both dialogs are showing.
    EXPECT_TRUE(ash.game().dialogs.isShowing(route::ChatRecent::name));
}

} // namespace
} // namespace kestrel::chatting
