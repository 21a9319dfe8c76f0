/*
 * Plays the two ways in which a mercenary grows, refreshing skills and training specializations,
 * and checks prices, locks, results and failures. MercenaryGrowth enters at level 20 with 500
 * diamonds and 100,000 gold, and the expected balances are counted down from those. A skill
 * refresh takes effect once the server answers, and its locks are kept in the local store. A
 * training result first waits in newzhuanjingProps; accepting it makes it the value in
 * oldzhuanjingProps, while returning it leaves the earlier values in force.
 */
#include "model/MercenaryGrowth.h"
#include "contracts/GameUI.h"
#include "contracts/mercenary.h"
#include "engine/Engine.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/MercenaryGrowth.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

struct MercenaryGrowth : Journey {
    MercenaryGrowth() {
        player.set("ug", 500);
        player.set("ucoin", 100'000);
        enterAtLevel(player, 20);
    }

    // Looked up anew at each call, so a test that needs the state from before a command has to
    // copy it. curPartner must not be null here.
    const PartnerRecord& shown() { return *game().model.partners.curPartner(); }
    // The server's map is keyed by mainp, while the commands name the same mercenary by partnerid.
    server::Mercenary storedMercenary() { return stored().mercenaries.at(shown().mainp); }
    std::string storedLocks() {
        return game().engine.store.get(skillLockKey(shown().partnerid, shown().mainp));
    }

    void refreshesMadeToday(int count) {
        // The count is changed on the server, so the client has to load the user's information
        // again before the dialog can show the price that follows from it.
        player.server().edit(player.account(),
                             [count](server::Player& hero) { hero.today.partnerskill = count; });
        game().contract<GameUI>().loadUinfo();
        player.settle();
    }
    void refresh() {
        player.tap("btn_refresh");
        player.tap("btn_yes");
    }
    void toggleLock(int slot) {
        player.tap(fmt::format("skill_{}_item", slot));
        player.tap("row_lock");
        player.tap("btn_ok");
    }
    bool lockShown(int slot) { return player.isShown(fmt::format("skill_{}_item/img_lock", slot)); }
    void train(std::initializer_list<std::string_view> locked = {}) {
        // A tap toggles a checkbox, and a tick lasts from one training to the next while the
        // dialog stays open. Naming the same word a second time therefore unlocks it.
        for (const std::string_view word : locked)
            player.tap(fmt::format("row_{}/checkbox", word));
        player.tap("btn_train");
    }
};

TEST_F(MercenaryGrowth, ALockedSkillStaysThroughARefreshForDiamondsAndItsLockThroughARelaunch) {
    openMercenarySkills(player);
    EXPECT_EQ(player.text("skill_2_item/lbl_info"), "Refresh to learn");
    player.tap("skill_2_item");
    EXPECT_TRUE(player.toasted("Refresh to fill this slot first"));
    // This refresh fills the empty slots and is free: of the 500 diamonds, 470 are left after the
    // second refresh, which costs 30.
    refresh();
    ASSERT_THAT(shown().skill, SizeIs(mercenarySkillSlots));
    EXPECT_THAT(shown().skill, Not(Contains(0)));
    EXPECT_EQ(player.text("skill_1_item/lbl_name"),
              fmt::format("Lv.1 {}", game().cfg.cfg_skill.at(shown().skill[0]).sname));

    // After four refreshes the next one costs 10 diamonds, and a lock adds 10 more, so the two
    // locks below make 10 + 2 * 10 = 30.
    refreshesMadeToday(4);
    EXPECT_EQ(player.text("lbl_number"), "Refresh cost: 10 diamonds");
    toggleLock(3);
    toggleLock(5);
    EXPECT_TRUE(lockShown(3));
    EXPECT_FALSE(lockShown(4));
    EXPECT_EQ(player.text("lbl_number"), "Refresh cost: 30 diamonds");
    EXPECT_EQ(storedLocks(), "0,0,0,0,0,0") << "a lock is stored by a refresh";

    // Copied, because the refresh replaces the list. Slots count from 1 on the screen and from 0
    // here, so slots 3 and 5 are before[2] and before[4].
    const std::vector<int> before = shown().skill;
    player.tap("btn_refresh");
    EXPECT_TRUE(player.sees("Refresh the unlocked skills for 30 diamonds?"));
    player.tap("btn_yes");
    // A locked slot sends the id of the skill it holds, and an unlocked one sends 0.
    EXPECT_EQ(player.sent("getPartnerskill").back(),
              fmt::format("[{},[0,0,{},0,{},0]]", shown().partnerid, before[2], before[4]));
    EXPECT_EQ(shown().skill[2], before[2]);
    EXPECT_EQ(shown().skill[4], before[4]);
    EXPECT_EQ(storedMercenary().skills, shown().skill);
    EXPECT_THAT(std::set(shown().skill.begin(), shown().skill.end()), SizeIs(mercenarySkillSlots))
        << "no repeats";
    EXPECT_EQ(user().ug, 470);
    EXPECT_EQ(user().partnerskill, 5);
    expectInStepWithServer(player);

    // The locks are not part of what the server keeps for the mercenary here: they come back from
    // the local store and count towards the price again.
    player.relaunch();
    player.login();
    openMercenarySkills(player);
    EXPECT_TRUE(lockShown(3));
    EXPECT_TRUE(lockShown(5));
    EXPECT_FALSE(lockShown(1));
    EXPECT_EQ(player.text("lbl_number"), "Refresh cost: 30 diamonds");
}

TEST_F(MercenaryGrowth, AStaleOrMalformedLockCountsOnlyWhereItIsADecimalNumber) {
    openMercenarySkills(player);
    refresh();
    refreshesMadeToday(4);
    const std::string key = skillLockKey(shown().partnerid, shown().mainp);
    // The 1 is a decimal number and is charged as a lock, 10 + 10 = 20, although slot 1 holds
    // another skill and shows no lock. The 0x1 is not one, so the price stays at 10.
    for (const auto& [stored, cost] : {std::pair("1,0,0,0,0,0", "20"), {"0,0,0x1,0,0,0", "10"}}) {
        game().engine.store.set(key, stored);
        // The dialog is closed and opened again so that it reads the changed store.
        game().dialogs.closeDialog(route::PartnerSkill::name);
        openMercenarySkills(player);
        EXPECT_FALSE(lockShown(1)) << "the slot holds another skill";
        EXPECT_EQ(player.text("lbl_number"), fmt::format("Refresh cost: {} diamonds", cost)) << stored;
    }
}

TEST_F(MercenaryGrowth, TrainingWithALockedValueIsKeptOrCancelled) {
    openSpecializationTraining(player);
    EXPECT_EQ(player.text("lbl_money"), "Training cost: 20000 gold");
    EXPECT_EQ(player.text("row_power/lbl_value"), "0/0.5");

    train({"power"});
    // Power comes first after the partnerid: 0 keeps it as it is, and a 1 lets a value be trained.
    // The last number is 0 whether or not power is locked.
    EXPECT_EQ(player.sent("skillzhuanjing").back(), fmt::format("[{},0,1,1,1,1,0]", shown().partnerid));
    // While a result waits, closing and training again are both out of reach, so the player has to
    // accept or return it.
    EXPECT_TRUE(player.isShown("btn_accept"));
    EXPECT_FALSE(player.isShown("btn_close"));
    EXPECT_FALSE(player.isShown("btn_train"));
    // One training at level 20 costs 20,000 gold, and the single lock adds 20 diamonds.
    EXPECT_EQ(user().ucoin, 80'000);
    EXPECT_EQ(user().ug, 480);
    expectInStepWithServer(player);
    const PartnerRecord::Specialization trained = shown().newzhuanjingProps;
    EXPECT_EQ(trained[0], 0) << "locked";
    EXPECT_EQ(player.text("row_power/lbl_value"), "0/0.5");
    for (int value = 1; value < specializations; ++value)
        EXPECT_LE(trained.at(value), 0.5);

    player.tap("btn_accept");
    EXPECT_TRUE(player.isShown("btn_train"));
    EXPECT_TRUE(player.isShown("btn_close"));
    EXPECT_EQ(shown().oldzhuanjingProps, trained);
    EXPECT_EQ(PartnerRecord::parseSpecialization(storedMercenary().oldzhuanjing), trained);
    EXPECT_EQ(player.text("row_agility/lbl_value"), fmt::format("{}/0.5", numberText(trained[1])));

    // The tick from the first training is still there, so this tap removes it: power is sent as 1
    // and the diamonds stay at 480.
    train({"power"});
    EXPECT_EQ(player.sent("skillzhuanjing").back(), fmt::format("[{},1,1,1,1,1,0]", shown().partnerid));
    EXPECT_EQ(user().ug, 480) << "nothing locked";
    // Returning drops the second result. The values accepted before stay in force on both sides,
    // and the row no longer shows a green or red image.
    player.tap("btn_return");
    EXPECT_TRUE(player.isShown("btn_close"));
    EXPECT_EQ(PartnerRecord::parseSpecialization(storedMercenary().oldzhuanjing), trained);
    EXPECT_EQ(player.text("row_agility/lbl_value"), fmt::format("{}/0.5", numberText(trained[1])));
    EXPECT_FALSE(player.isShown("row_agility/Image_green"));
    EXPECT_FALSE(player.isShown("row_agility/Image_red"));
    expectInStepWithServer(player);

    player.tap("btn_close");
    // Price and limit follow the level: 25 * 1000 gold, and at most 0.6 instead of 0.5. Power
    // still reads 0 because it was locked in the first training and the second was returned.
    player.set("ulv", 25);
    game().contract<GameUI>().loadUinfo();
    player.settle();
    openSpecializationTraining(player);
    EXPECT_EQ(player.text("lbl_money"), "Training cost: 25000 gold");
    EXPECT_EQ(player.text("row_power/lbl_value"), "0/0.6");
}

TEST_F(MercenaryGrowth, RefusedOrLostCommandsChangeNothingAndGiveTheButtonsBack) {
    openMercenarySkills(player);
    expectRefusedThenLostChangeNothing({.command = "getPartnerskill", .press = [this] { refresh(); }},
                                       [this] {
                                           // The mercenary keeps the one skill it started with,
                                           // and a failed refresh does not count towards the day's
                                           // number.
                                           EXPECT_THAT(shown().skill, SizeIs(1));
                                           EXPECT_EQ(storedLocks(), "");
                                           EXPECT_EQ(user().partnerskill, 0);
                                       });
    game().dialogs.closeDialog(route::PartnerSkill::name);

    openSpecializationTraining(player);
    expectRefusedThenLostChangeNothing({.command = "skillzhuanjing", .press = [this] { train(); }}, [this] {
        EXPECT_TRUE(player.isShown("btn_train"));
        EXPECT_TRUE(player.isShown("btn_close"));
    });

    // A refused acceptance ends the waiting result: the train button is back and nothing has been
    // taken over.
    train();
    refuseNext(player, "comfirmzhuanjing");
    player.tap("btn_accept");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_TRUE(player.isShown("btn_train"));
    EXPECT_EQ(storedMercenary().oldzhuanjing, "");
    EXPECT_EQ(shown().oldzhuanjingProps, PartnerRecord::Specialization{});

    train();
    player.server().goDown();
    player.tap("btn_accept");
    player.server().comeBack();
    game().alerts.closeAlert();
    // After a lost answer the result can still be accepted, and btn_close is now shown beside
    // btn_accept, unlike in the ordinary waiting state, so the player is not stuck in the dialog.
    EXPECT_TRUE(player.isShown("btn_accept"));
    EXPECT_TRUE(player.isShown("btn_close"));
    EXPECT_EQ(storedMercenary().oldzhuanjing, "");
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
