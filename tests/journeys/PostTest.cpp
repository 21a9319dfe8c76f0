/*
 * Follows mail from delivery on the practice server to what the player sees, claims, deletes or
 * answers in the mailbox. The fixture's send helper delivers a letter to the player's own account
 * and returns the mail id, from which the names of the row and its buttons are built. Letters are
 * delivered before the mailbox is opened, and then the tests tap and read widgets by those names.
 * Queued answers replace the server's where a test needs a refusal or data of an unusual shape.
 * Tests that change the account also compare the client with the server.
 */
#include "contracts/social.h"
#include "model/Model.h"
#include "server/game/Friendships.h"
#include "server/game/Mailbox.h"
#include "tests/journeys/ChatJourney.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using server::Letter;

// With no table entry there is no name to show, so texts and toasts are expected to print the
// number itself.
constexpr int itemNoTableHas = 987;
// The tests know these two by their shown names, "Demon Bane" and "Living Legend".
constexpr int worldBossTitle = 3, lastMapTitle = 12;

struct Post : Journey {
    Post() {
        pauseIdleLoop(player);
        enterAtLevel(player, 20);
    }

    // Takes the letter by value and moves it into the delivery, so the callback can use it only
    // once. The id is written inside the callback and returned after it.
    Whole send(Letter letter) {
        Whole mid = 0;
        player.server().act(player.account(), [&](server::Call& call) {
            mid = server::deliver(call, call.player.uid, std::move(letter));
        });
        return mid;
    }
    // Toasts are cleared first, so a later check sees only those raised from the opening onwards.
    void openMailbox() {
        player.toasts().clear();
        player.tap("btn_mail");
    }
    std::string row(Whole mid) const { return fmt::format("mail_{}", mid); }
    // Builds a path from row to child: mail 7 and "btn_del" give "mail_7/btn_del".
    std::string button(Whole mid, std::string_view name) const { return row(mid) + "/" + std::string(name); }
    bool offers(Whole mid, std::string_view name) { return player.isShown(button(mid, name)); }
};

// In the list's own place, and not in a toast that leaves an empty panel behind.
TEST_F(Post, AnEmptyMailboxSaysSoAndSoDoesOneWhoseLastMailIsDeleted) {
    openMailbox();
    EXPECT_TRUE(player.sees("No mail"));
    EXPECT_FALSE(player.toasted("No mail"));
    EXPECT_EQ(player.text("lbl_note"),
              "A mail goes once its reward is claimed; mail older than 7 days is cleared");
    player.tap("btn_close");

    const Whole mid = send({.text = {.key = "notice", .asWritten = true}});
    openMailbox();
    EXPECT_FALSE(player.sees("No mail"));
    // Deleting the last mail has to bring the note back in the open list, without reopening the
    // mailbox.
    player.tap(button(mid, "btn_del"));
    EXPECT_TRUE(player.sees("No mail"));
}

TEST_F(Post, EachKindOffersItsButtons) {
    struct Case {
        Letter letter;
        std::vector<std::string> buttons;
    };
    // Fields left out keep their defaults. The last letter casts 9 to a kind that the client does
    // not know, and it is expected to offer no button at all.
    const std::vector<Case> cases{
        {{.text = {.key = "notice", .asWritten = true}}, {"btn_del"}},
        {{.items = {{ItemId::skillBook, 1}}}, {"btn_getreward"}},
        {{.kind = MailKind::teamBattle, .subject = 4}, {"btn_view", "btn_del"}},
        {{.kind = MailKind::title}, {"btn_getreward"}},
        {{.kind = MailKind::fromFriend, .sender = 10'077, .senderName = "Brynn"}, {"btn_friend", "btn_del"}},
        {{.kind = MailKind::generalsChallenge}, {"btn_view", "btn_del"}},
        {{.kind = MailKind::throneContest}, {"btn_view", "btn_del"}},
        {{.kind = static_cast<MailKind>(9)}, {}},
    };
    // Runs parallel to the cases: the id at index i belongs to the letter at index i.
    std::vector<Whole> mids;
    for (const Case& each : cases)
        mids.push_back(send(each.letter));
    openMailbox();
    // Tests all four names against each mail, so a button too many fails just like a missing one.
    // For the first case only "btn_del" may be shown.
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (const char* name : {"btn_getreward", "btn_view", "btn_friend", "btn_del"})
            EXPECT_EQ(offers(mids[i], name),
                      std::ranges::find(cases[i].buttons, name) != cases[i].buttons.end())
                << "mail " << i << " " << name;
    EXPECT_EQ(player.text(button(mids.back(), "txt_content")), "This mail needs a newer version of the game")
        << "a kind that the client does not know still says something";
}

TEST_F(Post, ARewardIsCreditedInTheOrderOfItsToasts) {
    const Whole mid = send({.text = {.key = "Well fought", .asWritten = true},
                            .items = {{ItemId::gold, 1000},
                                      {ItemId::diamonds, 50},
                                      {ItemId::strengtheningStone, 5},
                                      {ItemId::skillBook, 2}}});
    // Read before the claim, so that the checks below measure only what this mail adds.
    const Whole diamonds = user().ug, gold = user().ucoin;
    openMailbox();
    EXPECT_THAT(player.text(button(mid, "txt_content")),
                HasSubstr("Rewards:\nGold ×1000 Diamonds ×50 Whetstones ×5 Skill Book ×2"));

    player.toasts().clear();
    player.tap(button(mid, "btn_getreward"));
    // The order differs from that of the letter, which lists gold before diamonds: the text keeps
    // the letter's order, while the toasts start with diamonds.
    EXPECT_THAT(player.toasts(),
                ElementsAre("Got diamonds ×50", "Got gold ×1000", "Got whetstones ×5", "Got Skill Book ×2"));
    EXPECT_EQ(user().ug, diamonds + 50);
    EXPECT_EQ(user().ucoin, gold + 1000);
    EXPECT_FALSE(player.isShown(row(mid)));
    expectInStepWithServer(player);
}

// As another server may send them.
TEST_F(Post, IdsThatNoTableKnowsAreShownAndCredited) {
    // Queued before opening, because the mailbox asks for its mail then. The first mail carries a
    // reward in two forms, a single id with its count and a list of id|count pairs split by
    // commas, and the text must show both. The title mail with count 0 has an empty text but can
    // still be claimed.
    answerNext(player, "getMail",
               fmt::format(R"([1, [
        {{"mid": 7, "mtype": 0, "mcontent": "", "itemid": {0}, "count": 3, "items": "15|2,{0}|4"}},
        {{"mid": 8, "mtype": 2, "count": 99}}, {{"mid": 9, "mtype": 2, "count": 0}}]])",
                           itemNoTableHas));
    openMailbox();
    EXPECT_EQ(player.text(button(7, "txt_content")),
              fmt::format("\nRewards:\n {0} ×3 Skill Book ×2 {0} ×4", itemNoTableHas));
    EXPECT_THAT(player.text(button(8, "txt_content")), HasSubstr("new title: 99"));
    EXPECT_EQ(player.text(button(9, "txt_content")), "");
    EXPECT_TRUE(offers(9, "btn_getreward"));

    // The last element lists what was really credited. It names 3 of the unknown item although the
    // mail's text adds up to 3 + 4 = 7, so the count of 3 below shows that the client credits from
    // the answer and not from the mail.
    answerNext(
        player, "getMailReward",
        fmt::format(R"([1, 0, 0, 0, 0, [{{"itemid": {0}, "count": 3}}, {{"itemid": 15, "count": 2}}]])",
                    itemNoTableHas));
    player.toasts().clear();
    player.tap(button(7, "btn_getreward"));
    EXPECT_THAT(player.toasts(), ElementsAre(fmt::format("Got {} ×3", itemNoTableHas), "Got Skill Book ×2"));
    EXPECT_EQ(game().model.inventory.getItemCount(itemNoTableHas), 3);

    // An empty object in place of the list has to be read as no items: nothing is toasted, yet the
    // row goes because the claim succeeded.
    answerNext(player, "getMailReward", "[1, 0, 0, 0, 0, {}]");
    player.toasts().clear();
    player.tap(button(9, "btn_getreward"));
    EXPECT_THAT(player.toasts(), IsEmpty());
    EXPECT_FALSE(player.isShown(row(9)));
}

TEST_F(Post, RefusedOrLostCommandsKeepTheRow) {
    const Whole reward = send({.items = {{ItemId::gold, 500}}});
    const Whole notice = send({.text = {.key = "notice", .asWritten = true}});
    openMailbox();
    // Shared by both commands, since a failure on one mail must leave the other alone too.
    const auto bothRowsShown = [&] {
        EXPECT_TRUE(player.isShown(row(reward)));
        EXPECT_TRUE(player.isShown(row(notice)));
    };
    expectRefusedThenLostChangeNothing(
        {.command = "getMailReward", .press = tapping({button(reward, "btn_getreward")})}, bothRowsShown);
    refuseNext(player, "delMail");
    player.tap(button(notice, "btn_del"));
    EXPECT_FALSE(player.toasted("Deleted"));
    bothRowsShown();
    expectInStepWithServer(player);

    // The refusal covered one request only, so the same tap now succeeds, which also shows that
    // the failed attempt left the button usable.
    player.tap(button(notice, "btn_del"));
    EXPECT_TRUE(player.toasted("Deleted"));
    EXPECT_FALSE(player.isShown(row(notice)));
}

TEST_F(Post, AnEventReportWhoseEventHasNothingToShowOpensNothing) {
    const Whole report = send({.kind = MailKind::throneContest});
    openMailbox();
    // The view button asks for the event's data first. A leading 0 marks failure, so the text is
    // toasted and the mailbox stays in front.
    answerNext(player, "getkvkInfo", R"([0, "The contest has not begun"])");
    player.tap(button(report, "btn_view"));
    EXPECT_TRUE(player.toasted("The contest has not begun"));
    EXPECT_TRUE(game().dialogs.isShowing(route::Mail::name));
}

TEST_F(Post, AFriendsMessageIsAnsweredWithinItsBytes) {
    const Whole brynn = player.server().addCharacter("brynn", JobId::mage, Sex::female);
    player.server().act(player.account(),
                        [brynn](server::Call& call) { befriend(call, call.player.uid, brynn); });
    const Whole mid = send({.kind = MailKind::fromFriend,
                            .text = {.key = "Tower at nine?", .asWritten = true},
                            .sender = brynn,
                            .senderName = "Brynn"});
    // Advances 180 seconds between delivery and opening, which is what makes the mail read "3m
    // ago".
    player.clock().advance(3 * 60);
    openMailbox();
    EXPECT_THAT(player.text(button(mid, "txt_content")), HasSubstr("From Brynn, 3m ago"));
    player.tap(button(mid, "btn_friend"));
    EXPECT_EQ(player.text("lbl_title"), "Mail to Brynn");

    // The limit is 120 bytes, not characters. The Chinese character takes 3 bytes in UTF-8, so
    // with 117 x's it makes 120 and is sent, while with 118 it makes 121 and is refused. Counted
    // in characters these would be 118 and 119, and both would pass.
    const std::string forty(40 * 3, 'x');
    for (const auto& [text, sent] : {std::pair{std::string(140, 'a'), false},
                                     {"界" + forty.substr(3), true},
                                     {"界" + forty.substr(2), false},
                                     {std::string(), true}}) {
        player.fillIn("TextField_message", text);
        player.toasts().clear();
        // Forgets the commands of earlier rounds, so the count below is 0 or 1 for this text
        // alone.
        player.forgetCommands();
        player.tap("btn_send");
        EXPECT_EQ(player.sent("mailToFriend").size(), sent ? 1U : 0U) << text.size() << " bytes";
        EXPECT_EQ(player.toasted("too long"), !sent);
        // A sent mail closes the form, so it is opened again for the next text. After a refusal it
        // is still open and the next round fills it directly.
        if (sent) {
            EXPECT_TRUE(player.toasted("Sent"));
            player.tap(button(mid, "btn_friend"));
        }
    }
    // Two of the four texts were accepted, and the empty one counts as a mail as well.
    EXPECT_EQ(Value(player.server().ask("brynn", "getMail"))[2].size(), 2);
}

TEST_F(Post, ARefusedOrLostFriendMailKeepsItsText) {
    const Whole brynn = player.server().addCharacter("brynn", JobId::mage, Sex::female);
    player.server().act(player.account(),
                        [brynn](server::Call& call) { befriend(call, call.player.uid, brynn); });
    const Whole mid = send({.kind = MailKind::fromFriend, .sender = brynn, .senderName = "Brynn"});
    openMailbox();
    player.tap(button(mid, "btn_friend"));
    player.fillIn("TextField_message", "Tower at nine?");
    // These checks cover both sides of a failure: the player keeps the form with the typed text,
    // and Brynn's mailbox on the server stays empty.
    expectRefusedThenLostChangeNothing({.command = "mailToFriend", .press = tapping({"btn_send"})}, [this] {
        EXPECT_TRUE(game().dialogs.isShowing(route::FriendMail::name));
        EXPECT_EQ(player.text("TextField_message"), "Tower at nine?");
        EXPECT_THAT(Value(player.server().ask("brynn", "getMail"))[2].list(), IsEmpty());
    });
}

// The journey of the issue: rewards, a title won and worn, and a new name.
TEST_F(Post, AClaimedTitleIsWornUnderANewName) {
    const Whole reward = send({.items = {{ItemId::diamonds, 300}, {ItemId::skillBook, 1}}});
    // For a title mail the subject holds the id of the title won.
    const Whole title = send({.kind = MailKind::title, .subject = worldBossTitle});
    openMailbox();
    EXPECT_THAT(player.text(button(title, "txt_content")), HasSubstr("Demon Bane"));
    player.tap(button(reward, "btn_getreward"));
    player.tap(button(title, "btn_getreward"));
    player.tap("btn_close");
    expectInStepWithServer(player);

    // Claiming a title does not put it on: it has to be ticked in the title list and committed.
    player.tap("img_role");
    player.tap("btn_changeChen");
    player.tap(fmt::format("title_{}/chk_wear", worldBossTitle));
    player.tap("btn_commit");
    EXPECT_TRUE(player.toasted("Changed"));
    EXPECT_EQ(stored().nowchid, worldBossTitle);
    player.tap("btn_close");
    EXPECT_EQ(player.text("lbl_chenghao"), "Demon Bane");

    // Kept to show further down that this rename costs no diamonds.
    const Whole diamonds = user().ug;
    player.tap("btn_rename");
    player.fillIn("txt_name", "Ember");
    // The same button is tapped twice: first to start renaming, then to submit the name, which
    // still has to be confirmed.
    player.tap("btn_rename");
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("Name changed"));
    EXPECT_EQ(player.text("lbl_name"), "Ember");
    EXPECT_EQ(user().uname, "Ember");
    EXPECT_EQ(user().ug, diamonds);
    EXPECT_EQ(player.text("btn_rename"), "Rename");
    expectInStepWithServer(player);

    player.tap("btn_close");
    player.tap("img_chatback");
    chatting::say(player, "New name, new title");
    EXPECT_TRUE(player.sees("Demon Bane"));

    // A client that claims a title not won is not believed.
    user().uCheng = lastMapTitle;
    player.wait(10);
    chatting::say(player, "Forged");
    // Needed alongside the next check, which would also pass if the message had never arrived.
    EXPECT_TRUE(player.sees("Forged"));
    EXPECT_FALSE(player.sees("Living Legend"));
}

} // namespace
} // namespace kestrel
