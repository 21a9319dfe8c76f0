/*
 * Walks through the screen of hired mercenaries: the level at which it opens, dressing, deploying,
 * refused commands, loading the list and switching between mercenaries. MercenaryScreen opens it
 * with a tap on btn_hire and reads the mercenary on show from the client's model. Tests that
 * change or refuse something through commands also compare the client with the server, so a change
 * on the screen alone would not pass.
 */
#include "contracts/mercenary.h"
#include "contracts/GameUI.h"
#include "model/Model.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

// A warrior's first mercenary is the leader.
constexpr int leadersWeapon = 21012, leadersBracer = 26011, magesStaff = 31011;

struct MercenaryScreen : Journey {
    void openAtLevel15() {
        enterAtLevel(player, 15);
        open();
        player.toasts().clear();
    }
    void open() { player.tap("btn_hire"); }
    const PartnerRecord& shown() { return *game().model.partners.curPartner(); }
};

TEST_F(MercenaryScreen, AtLevel15ItIsEquippedAndSentToFight) {
    // One level short of 15, the mercenary's panel stays hidden.
    enterAtLevel(player, 14);
    player.tap("btn_hire");
    EXPECT_FALSE(player.isShown("pnl_partner"));

    // Raising the level on the server is not enough, as the client learns of it through loadUinfo.
    player.set("ulv", 15);
    game().contract<GameUI>().loadUinfo();
    player.settle();
    const Whole weapon = give(player, leadersWeapon), bracer = give(player, leadersBracer);
    game().screens.switchTo(route::PartnerUI{.showEquipment = true});
    player.settle();
    EXPECT_EQ(player.text("pnl_partner/lbl_name"), "Lv.15 Ranger Queen [Leader]");
    EXPECT_TRUE(player.isShown("equip_1/img_new"));

    // The power without equipment serves twice: for the difference in the toast, and at the end,
    // where taking both pieces off must lead back to it.
    const Whole naked = shown().zhanli;
    const std::string nakedDamage = player.text("lbl_dps");
    wear(player, EquipType::weapon, weapon);
    EXPECT_EQ(player.toasts().back(), fmt::format("Power +{}", shown().zhanli - naked));
    EXPECT_NE(player.text("lbl_dps"), nakedDamage);
    EXPECT_FALSE(player.isShown("equip_1/img_new"));
    wear(player, WearSlot::secondBracer, bracer);
    // The second bracer's place is sent as a pair of numbers, 6 and 2, after the mercenary and the
    // item.
    EXPECT_EQ(player.sent("setPartnerEquipZr").back(), fmt::format("[{},{},6,2]", shown().partnerid, bracer));
    expectInStepWithServer(player);

    player.tap("btn_rest");
    // The button names what the next tap would do, so it reads Rest while the mercenary is
    // deployed.
    EXPECT_EQ(player.text("btn_rest"), "Rest");
    EXPECT_EQ(stored().partnerid, shown().partnerid);
    player.tap("btn_rest");
    EXPECT_EQ(player.text("btn_rest"), "Deploy");

    takeOff(player, EquipType::weapon);
    takeOff(player, WearSlot::secondBracer);
    EXPECT_EQ(player.text("lbl_power"), fmt::format("Power: {}", naked));
    expectInStepWithServer(player);
}

TEST_F(MercenaryScreen, RefusalsAreToastedAndChangeNothing) {
    openAtLevel15();
    const Whole weapon = give(player, leadersWeapon);
    const std::string before = player.text("pnl_partner");

    refuseNext(player, "setPartnerEquipZr");
    wear(player, EquipType::weapon, weapon);
    // A refusal covers one command, so it is set up again before each tap. Together with the
    // refused wear this makes the four refusal toasts, and btn_petvpet then adds its own about
    // level 40.
    for (const auto& [button, command] :
         {std::pair("btn_rest", "setPartner"), {"btn_liehun1", "getpetHtime"}, {"btn_int", "udailyinfo"}}) {
        refuseNext(player, command);
        player.tap(button);
    }
    player.tap("btn_petvpet");
    EXPECT_THAT(player.toasts(), ElementsAre(refusal, refusal, refusal, refusal, HasSubstr("Lv.40")));
    EXPECT_EQ(player.text("pnl_partner"), before);
    EXPECT_EQ(user().partnerid, 0);
    expectInStepWithServer(player);
}

TEST_F(MercenaryScreen, AFailedListIsAskedForAgainAndALoadedOneIsNot) {
    // The login asks for the list, and opening the screen asks again as long as none has arrived.
    // Two requests are refused, the third is answered, and the last opening sends none, which
    // makes three.
    refuseNext(player, "getPartner");
    enterAtLevel(player, 15);
    refuseNext(player, "getPartner");
    open();
    player.toasts().clear();
    EXPECT_TRUE(player.sees("Opens at Lv.15"));
    // With no mercenary loaded, these taps may not send a command, and between them they leave a
    // single toast.
    player.tap("btn_rest");
    player.tap("btn_more_detail");
    EXPECT_THAT(player.sent("setPartner"), IsEmpty());
    EXPECT_THAT(player.toasts(), ElementsAre(HasSubstr("not joined")));

    open();
    EXPECT_TRUE(player.sees("Ranger Queen"));
    open();
    EXPECT_THAT(player.sent("getPartner"), SizeIs(3));
}

TEST_F(MercenaryScreen, AnotherMercenarysMarkAndPowerWaitUntilItIsShown) {
    openAtLevel15();
    const std::string leadersPower = player.text("lbl_power");
    const Whole staff = give(player, magesStaff);
    EXPECT_FALSE(player.isShown("equip_1/img_new"));

    Model& model = game().model;
    const Whole naked = model.partners.ofJob(JobId::mage)->zhanli;
    // Worn through the model while the leader is on show, so the label must keep the leader's
    // power.
    model.wardrobe.wear(JobId::mage, EquipType::weapon, staff);
    player.settle();
    EXPECT_EQ(player.text("lbl_power"), leadersPower);

    game().screens.find<PartnerUI>()->bagSelect(JobId::mage);
    EXPECT_GT(shown().zhanli, naked);
    EXPECT_EQ(player.text("lbl_power"), fmt::format("Power: {}", shown().zhanli));
    // The mark shows now, although the staff was already put on through the model.
    EXPECT_TRUE(player.isShown("equip_1/img_new"));
}

} // namespace
} // namespace kestrel
