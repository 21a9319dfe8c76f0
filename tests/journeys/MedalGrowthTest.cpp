/*
 * Plays the growth of medals: drawing them by prayer, making them from shards, wearing them,
 * feeding them to one another and locking them. The Medals fixture gives the tests a player at
 * level 20 on the mercenary screen and helpers that place medals in the account. An open card
 * takes its medal out of the bag and gives it back on closing, so bag counts depend on when they
 * are read. Most tests end by comparing the game with the server, which catches a change made on
 * one side alone.
 */
#include "contracts/GameUI.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "model/Medals.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Medals.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// A warrior's first mercenary is the leader.
constexpr Whole leader = 102;
// In the medal ids the hundreds give the kind and the last digit the metal: 201, 202 and 204 are
// the command medal in copper, iron and gold.
constexpr int copperValour = 101, copperCommand = 201, ironCommand = 202, goldCommand = 204,
              copperWisdom = 301;
// An aura id, compared with auraid, although it looks like the medal ids above.
constexpr int ferocity = 203;

struct Medals : Journey {
    explicit Medals(DriverOptions options = {}) : Journey(std::move(options)) {}
    // Kept apart from the constructor, so that a test can first give the account its items and
    // have them there at login.
    void enter() {
        enterAtLevel(player, 20);
        player.tap("btn_hire");
    }
    void openPrayer() { player.tap("btn_liehun1"); }
    // Gives a medal that already sits in the leader's slot, without going through the screens, and
    // returns its pid.
    Whole wornByLeader(int cpid, int slot) {
        return giveMedal(player, cpid, 0, [slot](MedalRecord& medal) {
            medal.partnerid = leader;
            medal.pettype = slot;
        });
    }
    void openCard(Whole pid) {
        // The medal must already be in the game's list, because the result of find is dereferenced
        // to hand the record to the card.
        game().dialogs.showDialog(route::PartnerPetup{.bagMedal = *game().model.medals.find(pid)});
        player.settle();
    }
    // Returns null when the medal is not in the bag, which is the case while it is worn or its
    // card is open.
    const MedalRecord* inBag(Whole pid) { return game().model.medals.inBag(pid); }
};

TEST_F(Medals, APrayerWithATokenThenAWornMedalDevoursThreeOthers) {
    player.set("item:54", 1);
    enter();
    wornByLeader(copperCommand, 1);
    for (const int cpid : {copperValour, copperCommand, copperWisdom})
        giveMedal(player, cpid);

    openPrayer();
    EXPECT_EQ(player.text("lbl_shnum"), "Medal Tokens: 1");
    // With a token in the bag the price is one token. Once it is spent, the label changes to 50
    // diamonds.
    EXPECT_EQ(player.text("lbl_cost"), "1");
    player.tap("btn_ptchou");
    EXPECT_TRUE(player.toasted("You drew Lv."));
    EXPECT_EQ(player.text("lbl_cost"), "50");
    EXPECT_EQ(user().userItems.get(ItemId::medalToken), 0);
    // The three medals given above and the drawn one make four. The worn medal is not counted
    // here.
    EXPECT_THAT(game().model.medals.sorted(), SizeIs(4));
    expectInStepWithServer(player);

    player.tap("btn_close");
    player.tap("pet_img_1");
    player.tap("btn_bookup");
    EXPECT_EQ(player.text("lbl_petlv"), "Medal Lv.1");
    EXPECT_EQ(player.text("lbl_petexp"), "EXP: 0/20");
    player.tap("btn_select");
    player.tap("btn_tunshi");
    const MedalRecord& fed = user().userPartnerSouls.at(leader).at(1);
    // What the prayer drew is left open, so the level has a lower bound instead of an exact value.
    EXPECT_GE(fed.plv, 2);
    EXPECT_EQ(player.text("lbl_petlv"), fmt::format("Medal Lv.{}", fed.plv));
    EXPECT_THAT(game().model.medals.sorted(), IsEmpty());
    expectInStepWithServer(player);

    // The medal grew, so its mercenary is reckoned again.
    player.tap("btn_close");
    // A grown medal is taken off and put on again. The first command names the mercenary and slot
    // 1 with 0 in place of a medal, which empties the slot.
    EXPECT_EQ(player.sent("setPetZr").at(0), fmt::format("[{},0,1]", leader));
    expectInStepWithServer(player);
}

// The first token prayer with this seed draws a leader's medal that carries an aura.
struct LuckyPrayer : Medals {
    LuckyPrayer() : Medals({.seed = 15}) {}
    // Looks for the slot that carries the mark for a fitting medal. No value means that no slot is
    // marked, which the test also expects after the medal has been put on.
    std::optional<int> markedSlot() {
        for (const int slot : MedalSlot::all)
            if (player.isShown(fmt::format("pet_img_{}/img_new", slot)))
                return slot;
        return std::nullopt;
    }
};

TEST_F(LuckyPrayer, APrayedMedalIsWornInTheSlotItMarksAndGrowsThereAndItsAuraReachesTheHero) {
    player.set("item:54", 1);
    enter();
    openPrayer();
    player.tap("btn_ptchou");
    ASSERT_THAT(game().model.medals.sorted(), SizeIs(1));
    // A copy, because the record itself changes when the medal is worn and grows. Its old level is
    // needed for the comparison further down.
    const MedalRecord drawn = game().model.medals.sorted().at(0);
    // The rest of the test relies on what this seed draws, so another medal stops it here with a
    // clear message.
    ASSERT_EQ(drawn.pjob, JobId::leader) << "the draws of this seed have changed";
    ASSERT_NE(drawn.auraid, 0);
    player.tap("btn_close");
    const std::optional<int> slot = markedSlot();
    ASSERT_TRUE(slot);

    // Opens the marked slot and picks the drawn medal from the list by its pid.
    tapAll({fmt::format("pet_img_{}", *slot), fmt::format("pet_{}/btn_hecheng", drawn.pid)});
    ASSERT_NE(game().model.medals.worn(leader, *slot), nullptr);
    EXPECT_EQ(game().model.medals.worn(leader, *slot)->pid, drawn.pid);
    EXPECT_FALSE(markedSlot());
    expectInStepWithServer(player);

    for (int fodder = 0; fodder < 3; ++fodder)
        giveMedal(player, goldCommand);
    // Walks through the growth in one go: open the worn medal, go to devouring, select the fodder,
    // devour it and close.
    tapAll({fmt::format("pet_img_{}", *slot), "btn_bookup", "btn_select", "btn_tunshi", "btn_close"});
    EXPECT_GT(game().model.medals.worn(leader, *slot)->plv, drawn.plv);
    EXPECT_THAT(game().model.medals.sorted(), IsEmpty());
    expectInStepWithServer(player);

    // Read before btn_rest is tapped, since the aura reaches the hero with that tap.
    const double heroDodge = game().model.hero.getPanelPropsOfUser().get(Props::DODGE_INC_RATE);
    player.tap("btn_rest");
    EXPECT_GT(game().model.hero.getPanelPropsOfUser().get(Props::DODGE_INC_RATE), heroDodge);
    expectInStepWithServer(player);
}

TEST_F(Medals, EveryMedalEntryOfTheMercenaryScreenOpensItsDialog) {
    enter();
    wornByLeader(copperCommand, 2);
    const Whole inTheBag = giveMedal(player, ironCommand);
    const auto opens = [this](const std::string& control, std::string_view dialog) {
        player.tap(control);
        EXPECT_TRUE(game().dialogs.isShowing(dialog)) << control;
    };

    // An empty slot opens the choice of medals, while the filled slot 2 opens the card of the
    // medal in it.
    opens("pet_img_1", route::PetbagSelect::name);
    player.tap("btn_close_1");
    opens("pet_img_2", route::PartnerPetup::name);
    player.tap("btn_close");
    // The card needs a moment to finish closing before the screen beneath it takes the next tap.
    player.wait(0.5);
    opens("btn_more_detail", route::PartnerDetail::name);
    player.tap("btn_close");

    opens("btn_liehun1", route::PartnerGetPet::name);
    opens("btn_gotopetbag", route::Petbag::name);
    opens(fmt::format("pet_{}", inTheBag), route::PartnerPetup::name);
    player.tap("btn_close");
    player.wait(0.5);
    opens("btn_hecheng", route::PetHecheng::name);
    player.tap("btn_close");
    // Synthesis can be reached from the medal bag and from the prayer, so it is opened a second
    // time by the other way.
    opens("btn_liehun1", route::PartnerGetPet::name);
    opens("btn_hecheng", route::PetHecheng::name);
    EXPECT_FALSE(player.toasted("Not available yet"));
    expectInStepWithServer(player);
}

TEST_F(Medals, ASynthesisedMedalIsLockedAndNotOfferedAsFodder) {
    player.set("item:55", 25);
    enter();
    player.tap("btn_bag");
    // Takes the long way through the bag, from the shard item to the synthesis dialog, instead of
    // the button on the mercenary screen.
    tapAll({"btn_item", "cell_item_55", "btn_build", "btn_dpet"});
    EXPECT_EQ(player.text("pet_list/lbl_name"), "Command Medal");
    EXPECT_EQ(player.text("lbl_num"), "Medal Shards: 25");
    player.tap("btn_hecheng#3");
    EXPECT_EQ(player.sent("petHeCheng").back(), "[203]");
    // The third medal costs 20 shards: 25 - 20 = 5.
    EXPECT_EQ(player.text("lbl_num"), "Medal Shards: 5");
    const MedalRecord made = game().model.medals.sorted().at(0);
    EXPECT_EQ(made.auraid, ferocity);
    EXPECT_EQ(made.pjob, JobId::leader);
    expectInStepWithServer(player);

    player.tap("btn_close");
    openCard(made.pid);
    // The medal leaves the bag while its card is open, and is there again once the card has
    // closed.
    EXPECT_EQ(inBag(made.pid), nullptr);
    player.tap("btn_lock");
    EXPECT_EQ(player.sent("lockPet").back(), fmt::format("[{},1]", made.pid));
    EXPECT_EQ(player.text("lbl_lock"), "Unlock");
    player.tap("btn_close");
    player.wait(0.5);
    ASSERT_NE(inBag(made.pid), nullptr);
    EXPECT_TRUE(inBag(made.pid)->islock);

    openCard(giveMedal(player, ironCommand));
    player.tap("btn_bookup");
    // The one other medal in the bag is locked, so the selection finds nothing and the next tap
    // must ask for medals without sending uppetLv.
    player.tap("btn_select");
    player.tap("btn_tunshi");
    EXPECT_TRUE(player.toasted("Choose the medals to devour first."));
    EXPECT_THAT(player.sent("uppetLv"), IsEmpty());
    player.tap("btn_close");
    // Both medals are still there: the locked one and the one whose card has just closed.
    EXPECT_THAT(game().model.medals.sorted(), SizeIs(2));
    expectInStepWithServer(player);
}

TEST_F(Medals, OnlyAGrownMedalIsPutOnAgainAndARefusedPutOnLeavesItInTheBag) {
    enter();
    const Whole fed = wornByLeader(copperCommand, 2);
    giveMedal(player, ironCommand);
    // Opens and closes the card without devouring anything, so there is no reason to put the medal
    // on again.
    tapAll({"pet_img_2", "btn_bookup", "btn_close"});
    EXPECT_THAT(player.sent("setPetZr"), IsEmpty()) << "nothing grew";
    tapAll({"pet_img_2", "btn_bookup", "btn_select", "btn_tunshi"});
    // Takes the medal off on the server too. The canned replies below do not change the server's
    // records, and the comparison at the end needs both sides to agree.
    player.server().edit(player.account(), [fed](server::Player& owner) {
        owner.medals.at(fed).partnerid = 0;
        owner.medals.at(fed).pettype = 0;
    });
    // Closing sends setPetZr twice, so two replies are queued in order: taking the medal off
    // succeeds and reports a strength of 1234, then putting it on is refused.
    answerNext(player, "setPetZr", "[1, \"\", \"\", {}, 1234]");
    refuseNext(player, "setPetZr");
    player.tap("btn_close");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_FALSE(user().userPartnerSouls.at(leader).contains(2));
    EXPECT_NE(inBag(fed), nullptr);
    // The strength from the first reply must stay, even though the second command failed.
    EXPECT_EQ(game().model.partners.find(leader)->zhanli, 1234);
    expectInStepWithServer(player);
}

TEST_F(Medals, DevouredMedalsMayReturnFragments) {
    enter();
    const Whole fed = giveMedal(player, copperValour);
    for (const int cpid : {ironCommand, ironCommand, copperWisdom})
        giveMedal(player, cpid);
    openCard(fed);
    player.tap("btn_bookup");
    player.tap("btn_select");
    player.tap("btn_tunshi");
    // The three devoured medals return two fragments here, and the toast must name the same number
    // as the bag holds.
    EXPECT_EQ(user().userItems.get(ItemId::medalFragment), 2);
    EXPECT_TRUE(player.toasted("Gained Medal Shard ×2"));
    EXPECT_EQ(player.text("lbl_petlv"), "Medal Lv.3");
    player.tap("btn_close");
    EXPECT_EQ(inBag(fed)->plv, 3);
    expectInStepWithServer(player);
}

TEST_F(Medals, PricesFollowTheDiscount) {
    struct Case {
        const char* percent;
        const char* normal;
        const char* advanced;
        const char* ten;
        bool badges;
    };
    enter();
    player.set("ug", 0);
    // The percentage is the part of the price that is paid: at 70, 50 becomes 35, 280 becomes 196
    // and 2500 becomes 1750. The badge is expected at 70, but not at 80 or 100.
    for (const Case& shown : {Case{"100", "50", "280", "2500", false}, Case{"70", "35", "196", "1750", true},
                              Case{"80", "40", "224", "2000", false}}) {
        SCOPED_TRACE(shown.percent);
        // Opening the prayer asks for the waiting time and the discount, so both replies must be
        // queued before it.
        answerNext(player, "getpetHtime", "[1, 45]");
        answerNext(player, "discount", fmt::format("[1, {}]", shown.percent));
        openPrayer();
        EXPECT_EQ(player.text("lbl_cost"), shown.normal);
        EXPECT_EQ(player.text("lbl_cost2"), shown.advanced);
        EXPECT_EQ(player.text("lbl_cost3"), shown.ten);
        EXPECT_EQ(player.text("lbl_freetime"), "45s");
        EXPECT_EQ(player.isShown("img_discount_2"), shown.badges);
        player.tap("btn_ptchou");
        EXPECT_TRUE(player.sees(fmt::format("A prayer costs {} diamonds", shown.normal)));
        // Cancelling in each round is what keeps the list of randpet commands empty at the end.
        player.tap("btn_cancel");
        player.tap("btn_close");
    }
    EXPECT_THAT(player.sent("randpet"), IsEmpty());
}

TEST_F(Medals, TheFreeGrandPrayerAsksNothingAndThenWaits) {
    enter();
    player.set("ug", 3000);
    // The diamonds were set after login, so the game has to load the user again before it can show
    // or spend them.
    game().contract<GameUI>().loadUinfo();
    openPrayer();
    EXPECT_EQ(player.text("lbl_cost2"), "0");
    EXPECT_TRUE(player.isShown("lbl_free"));
    player.tap("btn_gjchou");
    // The free prayer goes out at once, with no question about its price, and the diamonds stay at
    // 3000.
    EXPECT_THAT(player.sent("randpetH"), SizeIs(1));
    EXPECT_FALSE(player.isShown("lbl_free"));
    EXPECT_EQ(player.text("lbl_cost2"), "280");
    EXPECT_EQ(user().ug, 3000);

    player.tap("btn_gjchou");
    player.tap("btn_yes");
    // 3000 - 280 = 2720 for one grand prayer, and 2720 - 2500 = 220 for the ten that follow.
    EXPECT_EQ(user().ug, 2720);
    player.tap("btn_slchou");
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, 220);
    // One free, one paid and ten together make 12 medals.
    EXPECT_THAT(game().model.medals.sorted(), SizeIs(12));
    EXPECT_EQ(user().userItems.get(ItemId::medalFragment), 10);
    expectInStepWithServer(player);
}

TEST_F(Medals, RefusedOrLostCommandsChangeNothing) {
    player.set("item:55", 20);
    enter();
    const Whole fed = giveMedal(player, copperValour, 101);
    giveMedal(player, copperWisdom);
    openPrayer();
    for (const char* command : {"randpet", "randpetH"}) {
        refuseNext(player, command);
        // The comparison goes through std::string to compare the characters and not the two
        // pointers.
        player.tap(command == std::string("randpet") ? "btn_ptchou" : "btn_gjchou");
        // A prayer that costs something asks first, while the free grand prayer does not, so the
        // answer is given only if the question is there.
        if (player.isShown("btn_yes"))
            player.tap("btn_yes");
        EXPECT_TRUE(player.toasted(refusal));
    }
    player.server().goDown();
    // The command is lost on the way. The price must remain 0 afterwards, because a prayer that
    // was never answered must not use up the free one.
    player.tap("btn_gjchou");
    player.server().comeBack();
    game().alerts.closeAlert();
    EXPECT_EQ(player.text("lbl_cost2"), "0");
    player.tap("btn_hecheng");

    refuseNext(player, "petHeCheng");
    player.tap("btn_hecheng#1");
    EXPECT_EQ(player.text("lbl_num"), "Medal Shards: 20");
    player.tap("btn_close");

    openCard(fed);
    refuseNext(player, "lockPet");
    player.tap("btn_lock");
    // The button still offers to lock, so the refused command has not changed the medal's state.
    EXPECT_EQ(player.text("lbl_lock"), "Lock");
    refuseNext(player, "uppetLv");
    tapAll({"btn_bookup", "btn_select", "btn_tunshi"});
    EXPECT_EQ(player.text("lbl_petexp"), "EXP: 0/20");
    player.server().goDown();
    // The selection is still in place after the refusal, so the same medals are offered again,
    // this time to a server that does not answer.
    player.tap("btn_tunshi");
    player.server().comeBack();
    game().alerts.closeAlert();
    player.tap("btn_close");
    // Neither the refusal nor the lost command has used up the fodder, and the fed medal is back
    // in the bag.
    EXPECT_THAT(game().model.medals.sorted(), SizeIs(2));
    expectInStepWithServer(player);
}

TEST_F(Medals, TheCardIgnoresPressesOnceItIsClosingAndKeepsItsMedalWhenTheFetchIsLost) {
    enter();
    const Whole pid = giveMedal(player, copperValour, 101);
    openCard(pid);
    player.tap("btn_close");
    // Pressed while the card is on its way out. It must not open the devouring dialog over a card
    // that is about to vanish.
    player.tap("btn_bookup");
    player.wait(0.5);
    EXPECT_FALSE(game().dialogs.isShowing("PetTunshi"));
    EXPECT_NE(inBag(pid), nullptr);

    openCard(pid);
    player.server().goDown();
    player.tap("btn_close");
    player.server().comeBack();
    game().alerts.closeAlert();
    // Closing asks the server for the medal. When that request is lost, the medal must return to
    // the bag all the same.
    EXPECT_NE(inBag(pid), nullptr);
    expectInStepWithServer(player);
}

TEST_F(Medals, AFragmentCountNeverFallsBelowNothing) {
    player.set("item:55", 20);
    enter();
    game().dialogs.showDialog(route::PetHecheng{});
    player.settle();
    // The reply takes 25 shards where the bag has 20, and the label must stop at 0 instead of
    // showing -5. It is a canned reply that leaves the server's records alone, so the two sides
    // are not compared here.
    answerNext(player, "petHeCheng", "[1, 25, 0, 0, \"\", 1]");
    player.tap("btn_hecheng#1");
    EXPECT_EQ(player.text("lbl_num"), "Medal Shards: 0");
}

} // namespace
} // namespace kestrel
