/*
 * Plays the character screen: equipment slots with their chooser, skills, mounts, the mount
 * ranking and the prompt for new equipment. The usual path is to enter at a level, receive pieces,
 * tap through a change, and then compare the view and the commands sent with the model and the
 * server. The last two tests log out in the middle of things, to see that late answers and one
 * character's state reach nobody afterwards. A refusal or staged reply is set before the tap that
 * sends its command.
 */
#include "contracts/equipment.h"
#include "contracts/GameUI.h"
#include "contracts/events.h"
#include "contracts/mercenary.h"
#include "contracts/shell.h"
#include "model/Model.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

constexpr int whiteSword = 11010, blueSword = 11012, greenLevel15Sword = 11031;
constexpr int whiteRing = 17010, blueRing = 17012, purpleRing = 17013, leadersHelmet = 22012;
constexpr int weapon = EquipType::weapon;

struct CharacterScreen : Journey {
    void open() { player.tap("pnl_bar/btn_equip"); }
    void openAtLevel(int level) {
        enterAtLevel(player, level);
        open();
    }
    // Call it with the power from before the change, once the change has landed. The sign is
    // written either way: 100 to 130 gives "Power +30", and back again "Power -30".
    std::string powerToast(Whole before) { return fmt::format("Power {:+}", user().zhanli - before); }
};

TEST_F(CharacterScreen, ASwordIsWornReplacedAndTakenOff) {
    openAtLevel(1);
    EXPECT_FALSE(player.toasted("Power"));
    const Whole first = give(player, whiteSword), second = give(player, blueSword);
    const Whole naked = user().zhanli;
    const std::string nakedDamage = player.text("lbl_pdmg");
    // Counted with both swords in the bag, so the same count at the end means that the replaced
    // sword came back as well as the one taken off.
    const auto inBag = game().model.inventory.bagNum();

    for (const Whole sword : {first, second}) {
        const Whole before = user().zhanli;
        wear(player, weapon, sword);
        EXPECT_GT(user().zhanli, before);
        EXPECT_EQ(player.toasts().back(), powerToast(before));
        EXPECT_EQ(player.text("lbl_power"), fmt::format("Power: {}", user().zhanli));
        EXPECT_NE(player.text("lbl_pdmg"), nakedDamage);
        expectInStepWithServer(player);
    }
    EXPECT_TRUE(game().contract<GameUI>().mainBtn()->checkGuideIcon("battle"));

    const Whole armed = user().zhanli;
    takeOff(player, weapon);
    EXPECT_EQ(user().zhanli, naked);
    EXPECT_EQ(player.toasts().back(), powerToast(armed));
    EXPECT_EQ(player.text("lbl_pdmg"), nakedDamage);
    EXPECT_EQ(player.sent("setEquip2").back(), "[0,1,1]");
    EXPECT_EQ(game().model.inventory.bagNum(), inBag);
    expectInStepWithServer(player);
}

TEST_F(CharacterScreen, AJustCreatedHeroHasAPowerToRiseFrom) {
    player.login();
    open();
    wear(player, weapon, give(player, whiteSword));
    EXPECT_TRUE(player.toasted("Power +"));
}

TEST_F(CharacterScreen, ASlotWhoseRecordIsMissingIsEmpty) {
    enterAtLevel(player, 5);
    // The slot names piece 9999, which has no record. It has to act as empty: the tap leads
    // straight to the chooser, and the sword can be worn there as usual.
    user().userEquip[weapon] = 9999;
    const Whole sword = give(player, whiteSword);
    open();
    player.tap("equip_1");
    EXPECT_FALSE(player.isShown("btn_dis"));
    choose(player, sword);
    expectInStepWithServer(player);
}

TEST_F(CharacterScreen, ABetterRingMarksTheSlotOfTheWorseOne) {
    openAtLevel(9);
    wear(player, EquipType::ring, give(player, purpleRing));
    wear(player, WearSlot::secondRing, give(player, whiteRing));
    // The gifts above may have left marks; clearing them lets the checks below see only what the
    // blue ring raises.
    game().model.marks.resetLogin();
    EXPECT_FALSE(game().contract<GameUI>().mainBtn()->checkGuideIcon("battle"));

    player.tap("btn_main");
    give(player, blueRing);
    EXPECT_TRUE(player.isShown("img_new_equip"));
    open();
    // Blue beats the white ring in the second slot but not the purple one in the first, so only
    // slot 10 is marked.
    EXPECT_TRUE(player.isShown("equip_10/img_new"));
    EXPECT_FALSE(player.isShown("equip_7/img_new"));

    player.tap("equip_10");
    EXPECT_TRUE(player.isShown("btn_change/img_new"));
    EXPECT_FALSE(player.isShown("equip_10/img_new"));
}

TEST_F(CharacterScreen, ABetterPieceThatLowersThePowerSuggestsRerolling) {
    openAtLevel(15);
    wear(player, weapon, give(player, whiteSword));
    const Whole better = give(player, greenLevel15Sword);
    // No honest roll is this bad, so the power on show is raised instead.
    user().zhanli *= 10;
    open();
    // Wearing brings the power back to its true value, far below the raised one, so even a better
    // sword reads as a loss.
    wear(player, weapon, better);
    ASSERT_TRUE(player.sees("Try re-rolling"));

    player.tap("btn_yes");
    EXPECT_TRUE(player.canTap("btn_xilian"));
    EXPECT_THAT(player.sent("updateGuideIndex3"), SizeIs(1));
    EXPECT_EQ(user().guideIndex3, 2);
}

TEST_F(CharacterScreen, RefusalsAreToastedAndChangeNothing) {
    openAtLevel(5);
    const Whole sword = give(player, whiteSword);
    refuseNext(player, "setEquip2");
    wear(player, weapon, sword);
    EXPECT_EQ(user().wornPiece(weapon), nullptr);

    refuseNext(player, "getskill");
    player.tap("btn_skill");
    EXPECT_THAT(player.text("skill_1"), HasSubstr("Lv.1 "));

    player.tap("btn_horse");
    refuseNext(player, "setHorse");
    player.tap("btn_hide");
    EXPECT_EQ(player.text("lbl_fuc"), "Ride");
    EXPECT_THAT(player.toasts(), ElementsAre(refusal, refusal, refusal));
    expectInStepWithServer(player);
}

TEST_F(CharacterScreen, ANewcomerHasOneSkillSlotAndNoMount) {
    openAtLevel(4);
    player.tap("btn_horse");
    EXPECT_TRUE(player.toasted("Mounts open at Lv.5"));
    EXPECT_TRUE(player.isShown("equips"));
    EXPECT_TRUE(dynamic_cast<Button&>(player.widget("btn_equip")).selected());
    EXPECT_FALSE(dynamic_cast<Button&>(player.widget("btn_horse")).selected());

    // The second tap on the open tab must not ask the server again.
    player.tap("btn_skill");
    player.tap("btn_skill");
    EXPECT_THAT(player.sent("getskill"), SizeIs(1));
    EXPECT_TRUE(player.canTap("skill_1"));
    EXPECT_FALSE(player.widget("skill_2").touchable());
    // The two labels fit five levels for each slot past the first: slot 2 at 5, slot 6 at 25.
    EXPECT_EQ(player.text("skill_2/lbl_info"), "Opens at Lv.5");
    EXPECT_EQ(player.text("skill_6/lbl_info"), "Opens at Lv.25");

    user().userPvpSkill = {99999};
    player.tap("btn_skill_3");
    EXPECT_TRUE(player.isShown("skill_1/img_add")) << "a skill without a row is an empty slot";
    player.tap("btn_help");
    EXPECT_TRUE(player.sees("Stun: cannot act"));
}

TEST_F(CharacterScreen, TheHeroMountsAndDismounts) {
    openAtLevel(5);
    // The marks are raised by hand, so that two can be seen to go out at their own taps, while the
    // one on the untouched upgrade button stays.
    for (const char* mark : {"horse", "horseUp", "riding"})
        game().contract<GameUI>().setGuideIcon(mark);
    player.tap("btn_horse");
    EXPECT_FALSE(player.isShown("btn_horse/img_new"));
    EXPECT_TRUE(player.isShown("btn_hide/img_new"));
    EXPECT_EQ(player.text("lbl_hname"), game().model.hero.mountRow()->hname);

    player.tap("btn_hide");
    EXPECT_EQ(player.text("lbl_fuc"), "Dismount");
    EXPECT_TRUE(stored().riding);
    EXPECT_FALSE(player.isShown("btn_hide/img_new"));
    EXPECT_TRUE(player.isShown("btn_upgrade/img_new"));
    player.tap("btn_hide");
    EXPECT_THAT(player.sent("setHorse"), ElementsAre("[1]", "[0]"));

    const Whole before = user().zhanli;
    // The stage changes on the server alone; the client learns the new power through the refresh,
    // and the toast counts from the power it held before.
    player.server().edit(player.account(), [](server::Player& rider) { rider.mountStage = 2; });
    game().screens.find<EquipUI>()->refreshView(true);
    player.settle();
    EXPECT_EQ(player.toasts().back(), powerToast(before));
}

TEST_F(CharacterScreen, TheMountRankingOpensWhileItRunsAndAnEndedOneIsAskedAboutOnce) {
    openAtLevel(5);
    player.widget("equips").get("btn_activity5").setVisible(true);
    answerNext(player, "Act5Info", "[1, {}, 60, 0]");
    player.tap("btn_activity5");
    EXPECT_TRUE(game().dialogs.isShowing(route::Activity5::name));
    EXPECT_THAT(player.toasts(), IsEmpty());
    player.tap("btn_close");
    // Only the third entry differs from the reply above: 60 opens the ranking, 0 says that it has
    // ended.
    answerNext(player, "Act5Info", "[1, {}, 0, 0]");
    player.tap("btn_activity5");
    player.tap("btn_activity5");
    EXPECT_FALSE(game().dialogs.isShowing(route::Activity5::name));
    EXPECT_THAT(player.toasts(), ElementsAre("This event has ended", "This event has ended"));
    // Three taps, two questions: the running event is asked about once, the ended one once, and
    // the last tap is answered from memory.
    EXPECT_THAT(player.sent("Act5Info"), SizeIs(2));
}

TEST_F(CharacterScreen, APromptEndsWithAWearAndWhatIsLeftBecomesAMark) {
    enterAtLevel(player, 15);
    const Whole sword = give(player, blueSword), helmet = give(player, leadersHelmet);
    Marks& marks = game().model.marks;
    marks.resetLogin();
    int closings = 0;
    // The prompts come from the end of the list: the hero's weapon, then the leader's helmet, then
    // the mage's ring.
    game().dialogs.showDialog(route::NewEquipWarm{{{JobId::mage, EquipType::ring},
                                                   {JobId::leader, EquipType::helmet, helmet},
                                                   {heroWearer, weapon, sword}},
                                                  [&closings] { ++closings; }});
    player.settle();

    refuseNext(player, "setEquip2");
    // The first attempt is refused, so the same prompt must come back; the second is accepted and
    // moves on to the helmet.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_THAT(player.text("lbl_message"), HasSubstr("your hero: Weapon"));
        player.tap("btn_yes");
        choose(player, sword);
    }
    EXPECT_THAT(player.text("lbl_message"), HasSubstr("Ranger Queen: Helmet"));
    player.tap("btn_yes");
    choose(player, helmet);
    EXPECT_THAT(player.text("lbl_message"), HasSubstr("Fae Maiden: Ring"));

    // This tap closes the prompt while the ring is still unanswered: the callback runs once, and
    // the ring alone becomes a mark.
    player.tapAt({8, 900});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game().dialogs.isShowing());
    EXPECT_TRUE(marks.isShown(JobId::mage, EquipType::ring));
    EXPECT_FALSE(marks.isNew(heroWearer, weapon) || marks.isNew(JobId::leader, EquipType::helmet));
    expectInStepWithServer(player);
}

TEST_F(CharacterScreen, WhatALogoutOvertakesReachesNobody) {
    openAtLevel(20);
    wear(player, weapon, give(player, whiteSword));
    // The logout has begun but hasn't settled, so both requests start while it's under way; their
    // answers must find nobody to reach.
    game().contract<GameUI>().doExitGame();
    bool loaded = false;
    game().contract<EquipmentContract>().getEquip([&loaded] { loaded = true; });
    game().contract<EquipmentContract>().loadPartners(true);
    player.waitFor("pnl_login");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(user().wornPiece(weapon), nullptr);
    EXPECT_THAT(game().model.partners.partnerlist(), IsEmpty());
}

TEST_F(CharacterScreen, NothingPassesToTheNextCharacter) {
    // The first hero leaves something behind in many places: a chosen skill tab, a ridden mount,
    // new pieces in the bag, a chat link and an unfinished prompt.
    openAtLevel(20);
    player.tap("btn_skill");
    player.tap("btn_skill_3");
    player.tap("btn_horse");
    player.tap("btn_hide");
    give(player, blueRing);
    give(player, leadersHelmet);
    Model& model = game().model;
    model.hero.chatLink = EquipChatLink{.eid = 1, .text = "[Sword]"};
    bool promptClosed = false;
    game().dialogs.showDialog(route::NewEquipWarm{{{heroWearer, weapon, give(player, blueSword)}},
                                                  [&promptClosed] { promptClosed = true; }});
    player.settle();
    player.tap("btn_yes");

    game().contract<GameUI>().doExitGame();
    player.settle();
    player.toasts().clear();
    enterAtLevel(player, 1, "Birch");
    open();
    EXPECT_FALSE(player.toasted("Power"));
    EXPECT_FALSE(player.isShown("pnl_slots/img_new"));
    EXPECT_FALSE(model.marks.isNew(JobId::leader, EquipType::helmet));
    EXPECT_FALSE(model.hero.optionSkill() || model.hero.chatLink || user().OnHorse ||
                 model.partners.curPartner());

    // This wear ends no prompt: the first hero's callback must not fire for the second.
    wear(player, weapon, give(player, whiteSword));
    EXPECT_FALSE(promptClosed);
    player.tap("btn_skill");
    // The second tab is selected again, not the third that the first hero chose.
    EXPECT_TRUE(dynamic_cast<Button&>(player.widget("btn_skill_2")).selected());
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
