/*
 * Opens the player card dialog in a running client and compares what it shows and sends with the
 * records of a practice server. The fixture puts two contrasting characters on that server before
 * the viewing player enters, one with title, gear and mount, the other with none. Its open helper
 * asks the server for a record, hands the reply to the dialog and settles, after which a test
 * reads widgets by name. Club tests also provide a recording club contract, so that they can set
 * the viewer's post and see what the card hands back to the club.
 */
#include "contracts/chat.h"
#include "contracts/club.h"
#include "contracts/social.h"
#include "server/game/Hero.h"
#include "tests/journeys/Journey.h"
#include "ui/SlotPainters.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace kestrel {
namespace {

using Mode = route::PvpDetail::Mode;

constexpr int wingedMount = 9;
constexpr int demonBane = 3; // a title with a badge
// What the picture helper returns for a slot that holds nothing, since piece 0 stands for no gear
// here.
const std::string blankPiece = UICommon::equipPicture(0);

// The viewer's own membership, as the club feature would keep it.
struct Membership final : ClubContract {
    int post = ClubPost::member;
    int reloads = 0;
    // One entry for each call, so the size tells how often a list was handed over.
    std::vector<std::vector<ClubMemberEntry>> memberLists;

    int myPost() const override { return post; }
    Whole myClubId() const override { return 7; }
    // Calls back at once, so whatever the card does after a reload follows without waiting for a
    // server.
    void reloadInfo(std::function<void()> onReloaded) override {
        ++reloads;
        onReloaded();
    }
    void showMembers(const std::vector<ClubMemberEntry>& members) override { memberLists.push_back(members); }
    void openClubScreen() override {}
    const ClubMembership* membership() const override { return nullptr; }
    const ClubRecord* club() const override { return nullptr; }
    void leftClub() override {}
};

struct PlayerCard : Journey {
    PlayerCard() {
        brynn = arrange("brynn", "Brynn", [](server::Player& shown) {
            shown.nowchid = demonBane;
            shown.riding = true;
            shown.mountStage = wingedMount;
        });
        server().set("brynn", "gear", Quality::orange);
        oswin = arrange("oswin", "Oswin", [](server::Player&) {});
        enterAtLevel(player, 30);
    }

    server::PracticeServer& server() { return player.server(); }

    // The common fields are set first and the change is applied last, so a change may override
    // them. The level of 62 is what the tests later read as "Lv.62 Brynn".
    Whole arrange(const std::string& account, const std::string& name,
                  const std::function<void(server::Player&)>& change) {
        server().set(account, "ujob", JobId::mage);
        server().set(account, "uname", name);
        server().set(account, "ulv", 62);
        server().edit(account, change);
        return server().player(account).uid;
    }

    // Fetches the record itself and passes it as a ready reply, so the dialog has its data when it
    // is shown. It may be called while a card is already open, which several tests use to refill
    // the card with another player.
    void open(Whole uid, Mode mode = Mode::plain, Value member = {}) {
        game().dialogs.showDialog(route::PvpDetail{.uid = uid,
                                                   .mode = mode,
                                                   .reply = Value(player.ask("getPvpDetail", {uid})),
                                                   .member = std::move(member)});
        player.settle();
    }

    // Doubled braces are how fmt writes a literal brace: uid 5 with post 1 gives {"uid": 5,
    // "state": 1}.
    Value memberOfPost(Whole uid, int post) {
        return Value::parse(fmt::format(R"({{"uid": {}, "state": {}}})", uid, post));
    }

    // The returned reference lets a test read the reload count and the member lists after the card
    // has acted.
    Membership& joinClub(int post) {
        Membership& membership = game().contracts.provide<ClubContract, Membership>();
        membership.post = post;
        return membership;
    }

    // The cast to a reference throws std::bad_cast if the widget is not an image, so a changed
    // layout fails loudly.
    std::string itemPicture(int slot) {
        Node& item = player.widget(fmt::format("equip_{}/item", slot));
        return item.isShown() ? dynamic_cast<Image&>(item).picture() : "";
    }

    bool cardIsOpen() { return game().dialogs.isShowing("PvpDetail"); }

    Whole brynn = 0;
    Whole oswin = 0;
};

TEST_F(PlayerCard, ShowsThePiecesAttributesAndMountedFigureOfTheRecordAndSendsAFriendRequest) {
    open(brynn);

    EXPECT_EQ(player.text("lbl_name"), "Lv.62 Brynn");
    // The expected figures come from the server's own calculation for the same character, so a
    // change to the game's tables does not break this test. They are filled inside the callback
    // and read after it.
    PropTable panel;
    Whole power = 0;
    server().act("brynn", [&](server::Call& call) {
        panel = server::heroPanel(call.tables, call.player);
        power = server::heroPower(call.tables, call.player);
    });
    EXPECT_EQ(player.text("lbl_power"), fmt::format("Power: {}", power));
    // The fraction is cut off, not rounded: 812.9 counts as 812 before it is formatted.
    EXPECT_EQ(player.text("lbl_26"), numberText(std::trunc(panel.get(Props::MAX_HP))));
    EXPECT_EQ(player.text("lbl_dps"),
              fmt::format("{}-{}", numberText(std::trunc(panel.get(Props::MIN_PHYSIC_DMG))),
                          numberText(std::trunc(panel.get(Props::MAX_PHYSIC_DMG)))));
    for (const int slot : WearSlot::all)
        EXPECT_NE(itemPicture(slot), blankPiece) << "slot " << slot;
    EXPECT_TRUE(player.isShown("img_chenghao"));
    EXPECT_EQ(player.text("lbl_chenghao"), "Demon Bane");

    Node& figures = player.widget("pnl_backS");
    // Must be an ASSERT, because calling front() on an empty list in the next check would be
    // undefined behaviour.
    ASSERT_EQ(figures.children().size(), 1U);
    EXPECT_EQ(figures.children().front()->position().y, -15) << "a winged mount stands lower";

    player.tap("equip_7");
    EXPECT_TRUE(game().dialogs.isShowing("EquipDetail"));
    game().dialogs.closeDialog("EquipDetail");

    player.tap("btn_friend");
    EXPECT_TRUE(player.toasted("Friend request sent"));
    EXPECT_THAT(player.sent("reqFriend"), ElementsAre(fmt::format("[{}]", brynn)));
    player.tap("btn_friend");
    EXPECT_TRUE(player.toasted("Request already sent; wait for an answer"));
    EXPECT_TRUE(cardIsOpen());
}

TEST_F(PlayerCard, TheFigureSwitchesBetweenIdlingAndAttackingEveryFiveSeconds) {
    open(brynn);
    // Counted from the first sample, the three windows cover 0 to 4.8, 5.2 to 9.6 and 10.0 to 14.4
    // seconds. The short waits keep the frames around the switches at 5 and 10 seconds out of the
    // sets, where both poses could mix.
    const std::set<ShownFrame> idling = framesShownWithin(player, "pnl_backS", 4.8);
    player.wait(0.4);
    const std::set<ShownFrame> attacking = framesShownWithin(player, "pnl_backS", 4.4);
    player.wait(0.4);
    const std::set<ShownFrame> idlingAgain = framesShownWithin(player, "pnl_backS", 4.4);

    // The two poses may share frames, so only those never seen while idling prove an attack. The
    // set algorithms need sorted input, which std::set gives.
    std::set<ShownFrame> onlyAttacking;
    std::ranges::set_difference(attacking, idling, std::inserter(onlyAttacking, onlyAttacking.end()));
    EXPECT_THAT(onlyAttacking, Not(IsEmpty()));
    std::set<ShownFrame> attackLeftOver;
    std::ranges::set_intersection(idlingAgain, onlyAttacking,
                                  std::inserter(attackLeftOver, attackLeftOver.end()));
    // No attack frame in the third window means the figure really went back to idling.
    EXPECT_THAT(attackLeftOver, IsEmpty());
}

TEST_F(PlayerCard, AFailedRecordToastsAndClosesTheCardInsteadOfShowingThePreviousPlayer) {
    open(brynn);
    // A reply that starts with 0 is a failure, and its second element is the text to toast.
    // Brynn's card is open at this point, so her data could still be on show if the failure were
    // ignored.
    game().dialogs.showDialog(
        route::PvpDetail{.uid = oswin, .reply = Value::parse(R"([0, "Gone fishing"])")});
    player.settle();
    EXPECT_TRUE(player.toasted("Gone fishing"));
    EXPECT_FALSE(cardIsOpen());

    refuseNext(player, "getPvpDetail");
    // Without a reply in the route the dialog asks the server itself, which is what lets the
    // refusal reach it.
    game().dialogs.showDialog(route::PvpDetail{.uid = oswin});
    player.settle();
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_FALSE(cardIsOpen());

    // An unreachable server raises an alert instead of a toast. It comes back before the checks so
    // that the last opening below gets a real answer.
    server().goDown();
    game().dialogs.showDialog(route::PvpDetail{.uid = oswin});
    player.settle();
    server().comeBack();
    EXPECT_TRUE(game().alerts.isShowing());
    EXPECT_FALSE(game().dialogs.find("PvpDetail")->root().parent()) << "no hidden card is left behind";
    game().alerts.closeAlert();

    // After three failures the same card must still open, and with Oswin's data, not Brynn's.
    game().dialogs.showDialog(route::PvpDetail{.uid = oswin});
    player.settle();
    EXPECT_EQ(player.text("lbl_name"), "Lv.62 Oswin");
}

TEST_F(PlayerCard, APlayerWithoutTitleGearOrMountShowsNoneOfThem) {
    // Brynn's card goes first so that title, gear and mount are filled in; Oswin's then passes
    // only if each of them is cleared again.
    open(brynn);
    open(oswin);
    EXPECT_FALSE(player.isShown("img_chenghao"));
    EXPECT_FALSE(player.isShown("lbl_chenghao"));
    for (const int slot : WearSlot::all)
        EXPECT_EQ(itemPicture(slot), blankPiece) << "slot " << slot;
    EXPECT_EQ(player.widget("pnl_backS").children().front()->position().y, 0);
    player.tap("equip_1");
    EXPECT_FALSE(game().dialogs.isShowing("EquipDetail"));
}

TEST_F(PlayerCard, MutingInChatHidesItsButtonForTheRestOfTheLogin) {
    open(oswin);
    EXPECT_FALSE(player.isShown("btn_ignore")) << "only the chat's card offers it";
    open(oswin, Mode::chat);
    player.tap("btn_ignore");
    EXPECT_TRUE(player.toasted("Muted: you won't see this player's messages until you log out"));
    EXPECT_TRUE(game().contract<ChatContract>().isInIgnoreList(oswin));
    EXPECT_FALSE(player.isShown("btn_ignore"));
    // Opening the card anew sets its buttons up again, so the button stays hidden only if the mute
    // is remembered outside the card.
    open(oswin, Mode::chat);
    EXPECT_FALSE(player.isShown("btn_ignore"));
}

TEST_F(PlayerCard, MemberActionsFollowThePostsAndAskBeforeExpelling) {
    // A deputy looking at a plain member is offered both buttons, yet promoting is refused in the
    // client and no command leaves it.
    Membership& membership = joinClub(ClubPost::viceLeader);
    open(oswin, Mode::club, memberOfPost(oswin, ClubPost::member));
    EXPECT_EQ(player.text("btn_ignore"), "Expel");
    EXPECT_EQ(player.text("btn_give"), "Make deputy");
    player.tap("btn_give");
    EXPECT_TRUE(player.toasted("Only the club leader can do this"));
    EXPECT_THAT(player.sent("upMember"), IsEmpty());

    // Both answers are queued before the first tap, since a confirmed expulsion leads straight on
    // to fetching the member list.
    answerNext(player, "delMember", "[1]");
    answerNext(player, "getClubMember", R"([1, [{"uid": 10001, "state": 1000}]])");
    player.tap("btn_ignore");
    EXPECT_THAT(player.sent("delMember"), IsEmpty()) << "it asks first";
    player.tap("btn_yes");
    // The second argument is the club id from the membership above, so uid 5 would be sent as
    // [5,7].
    EXPECT_THAT(player.sent("delMember"), ElementsAre(fmt::format("[{},7]", oswin)));
    EXPECT_TRUE(player.toasted("Member expelled"));
    EXPECT_EQ(membership.reloads, 1);
    EXPECT_THAT(player.sent("getClubMember"), ElementsAre("[7]"));
    ASSERT_THAT(membership.memberLists, SizeIs(1));
    EXPECT_FALSE(cardIsOpen());
}

TEST_F(PlayerCard, OnlyTheLeaderManagesADeputyAndNobodyManagesTheLeader) {
    // The text is the expected caption of the first button, and the flag tells whether the second
    // button is shown at all.
    const struct {
        int viewer;
        int member;
        std::string first;
        bool second;
    } cases[] = {
        {ClubPost::leader, ClubPost::viceLeader, "Remove deputy", true},
        {ClubPost::viceLeader, ClubPost::viceLeader, "Close", false},
        {ClubPost::leader, ClubPost::leader, "Close", false},
        {ClubPost::member, ClubPost::member, "Close", false},
    };
    for (const auto& [viewer, member, first, second] : cases) {
        joinClub(viewer);
        open(oswin, Mode::club, memberOfPost(oswin, member));
        EXPECT_EQ(player.text("btn_ignore"), first) << viewer << " sees " << member;
        EXPECT_EQ(player.isShown("btn_give"), second) << viewer << " sees " << member;
    }
    // The card of the last case is still open here and its button reads "Close", so the tap has to
    // close it without any club action.
    player.tap("btn_ignore");
    EXPECT_FALSE(cardIsOpen());
}

TEST_F(PlayerCard, TheAttackClosesTheCardAndCallsTheThiefBack) {
    int attacks = 0;
    // Shown directly because the open helper has no parameter for the attack callback. The counter
    // is captured by reference and must outlive the card's use of it.
    game().dialogs.showDialog(route::PvpDetail{.uid = brynn,
                                               .mode = Mode::cvcSteal,
                                               .reply = Value(player.ask("getPvpDetail", {brynn})),
                                               .onAttack = [&attacks] { ++attacks; }});
    player.settle();
    EXPECT_EQ(player.text("btn_ignore"), "Attack");
    player.tap("btn_ignore");
    EXPECT_EQ(attacks, 1);
    EXPECT_FALSE(cardIsOpen());
}

} // namespace
} // namespace kestrel
