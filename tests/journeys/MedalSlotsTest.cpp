/*
 * Drives a mercenary's medal slots through the player's screen: wearing and changing a medal,
 * getting one back into the bag, choosing fodder, and reading the bag and the attribute sheet.
 * MedalSlots makes Ash a warrior and plants medals on the server, before the login or while the
 * game runs. A typical test grants medals, calls openScreen, taps widgets named after a medal's
 * pid, then looks at the client's model and often at the server's state. Medals worn from the
 * start are granted before openScreen, because after the login grant puts its medal in the bag.
 */
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "model/Model.h"
#include "server/game/Medals.h"
#include "server/game/Mercenaries.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using dressing::listed;

// A warrior's mercenary on show is the leader.
constexpr int leaderMedal(int level) {
    // The hundreds hold the job and the last two digits the level, which grant splits again with /
    // 100 and % 100. A level must stay below 100 or it would spill into the job.
    return JobId::leader * 100 + level;
}
constexpr int ferocityAura = 203; // a leader's aura of critical damage
constexpr Whole leaderId = server::mercenaryId(JobId::leader);

struct MedalSlots : Journey {
    MedalSlots() { player.server().set("Ash", "ujob", JobId::warrior); }

    // On the server; before the login Ash owns it, after it the prayer has just drawn it.
    Whole grant(int cpid, int auraid = 0, const std::function<void(MedalRecord&)>& change = {}) {
        Whole pid = 0;
        player.server().act("Ash", [&](server::Call& call) {
            MedalRecord& medal = server::grantMedal(call, cpid, auraid);
            if (change)
                change(medal);
            pid = medal.pid;
        });
        // A uid of 0 means that nobody has logged in yet, so the server alone is changed.
        // Otherwise the client is told as well: cpid 106 goes to addPet as level 6 with markJob 1,
        // and settle lets that finish before the test goes on.
        if (user().uid != 0) {
            game().contract<MedalBagContract>().addPet(cpid % 100, pid, {.markJob = cpid / 100});
            player.settle();
        }
        return pid;
    }
    static std::function<void(MedalRecord&)> wornIn(int slot) {
        // The slot is captured by value because the returned function runs later, when wornIn has
        // already ended.
        return [slot](MedalRecord& medal) {
            medal.partnerid = leaderId;
            medal.pettype = slot;
        };
    }
    void openScreen() {
        enterAtLevel(player, 20);
        player.tap("btn_hire");
        // Toasts from the login and the opening are dropped, so that later checks see those of the
        // test's own steps.
        player.toasts().clear();
    }
    const MedalRecord* wornInSlot(int slot) { return game().model.medals.worn(leaderId, slot); }
    bool marked(int slot) { return player.isShown(fmt::format("pet_img_{}/img_new", slot)); }
};

TEST_F(MedalSlots, ANewMedalIsWornInTheSlotItMarksAndItsAuraReachesTheHero) {
    // Slots 1 to 3 start with levels 3, 2 and 1, and slot 4 is empty. Of the two level 2 medals
    // drawn later, the first marks the empty slot 4 and the second marks slot 3, where it would
    // beat the level 1 medal.
    grant(leaderMedal(3), 0, wornIn(1));
    grant(leaderMedal(2), 0, wornIn(2));
    grant(leaderMedal(1), 0, wornIn(3));
    const Whole warriors = grant(JobId::warrior * 100 + 4);
    openScreen();

    const Whole drawn = grant(leaderMedal(2), ferocityAura);
    EXPECT_TRUE(marked(4));
    grant(leaderMedal(2));
    EXPECT_TRUE(marked(3));

    player.tap("pet_img_4");
    EXPECT_FALSE(marked(4));
    EXPECT_THAT(listed(player, "equip_list"), Not(Contains(warriors)));
    // Read before the medal is worn, since the toast gives the difference between the new power
    // and this one.
    const Whole power = game().model.partners.curPartner()->zhanli;
    player.tap(fmt::format("pet_{}/btn_hecheng", drawn));
    // The arguments are the mercenary, the medal and the slot, in this order.
    EXPECT_EQ(player.sent("setPetZr").back(), fmt::format("[{},{},4]", leaderId, drawn));
    ASSERT_NE(wornInSlot(4), nullptr);
    EXPECT_EQ(wornInSlot(4)->pid, drawn);
    EXPECT_EQ(game().model.medals.inBag(drawn), nullptr);
    EXPECT_TRUE(player.toasted(fmt::format("Power +{}", game().model.partners.curPartner()->zhanli - power)));
    expectInStepWithServer(player);

    // Read with the medal already worn but the leader not yet sent to fight, so the rise below
    // comes from the deployment, which brings the aura to the hero.
    const double heroCrit = game().model.hero.getPanelPropsOfUser().get(Props::CC_DMG_RATE);
    player.tap("btn_rest");
    EXPECT_GT(game().model.hero.getPanelPropsOfUser().get(Props::CC_DMG_RATE), heroCrit);
    expectInStepWithServer(player);
}

TEST_F(MedalSlots, AChangeSendsTheOldMedalBackToTheBag) {
    const Whole old = grant(leaderMedal(2), 0, wornIn(2));
    const Whole better = grant(leaderMedal(6), ferocityAura);
    openScreen();
    const std::string before = player.text("lbl_power");
    // As the change button of the worn medal's card opens it.
    game().dialogs.showDialog(route::PetbagSelect{.job = JobId::leader, .slot = 2});
    player.settle();
    // The worn medals are looked up by mercenary and then by slot, so the heading has to name the
    // medal now in slot 2.
    EXPECT_THAT(player.text("pnl_head"), HasSubstr(user().userPartnerSouls.get(leaderId).at(2).pname));
    player.tap(fmt::format("pet_{}/btn_hecheng", better));
    EXPECT_EQ(wornInSlot(2)->pid, better);
    ASSERT_NE(game().model.medals.inBag(old), nullptr);
    // A partnerid of 0 means that no mercenary wears the medal.
    EXPECT_EQ(game().model.medals.inBag(old)->partnerid, 0);
    EXPECT_NE(player.text("lbl_power"), before);
    expectInStepWithServer(player);
}

TEST_F(MedalSlots, ARefusedOrLostWearChangesNothing) {
    const Whole medal = grant(leaderMedal(5));
    openScreen();
    // The first tap opens the chooser for the empty slot and the second sends the command. After
    // either failure the medal must still be in the bag, not in the slot and not lost from both.
    expectRefusedThenLostChangeNothing(
        {.command = "setPetZr", .press = tapping({"pet_img_1", fmt::format("pet_{}/btn_hecheng", medal)})},
        [&] {
            EXPECT_EQ(wornInSlot(1), nullptr);
            EXPECT_NE(game().model.medals.inBag(medal), nullptr);
        });
}

TEST_F(MedalSlots, AMedalHeldByADialogComesBackEvenWhenTheBagCannotBeFetched) {
    const Whole medal = grant(leaderMedal(3), ferocityAura);
    openScreen();
    // A copy by value, so that it stays usable once the bag's own record is removed.
    MedalRecord held = *game().model.medals.inBag(medal);
    game().model.medals.removePetFromBag(held.plv, held.pid);
    // The 4 differs from the server's 1 and so tells whose record came back: 4 while the server is
    // down, 1 when it answers.
    held.blv = 4; // as the dialog last saw it

    player.server().goDown();
    game().contract<MedalBagContract>().addPet(held.plv, held.pid, {.held = held});
    player.settle();
    player.server().comeBack();
    ASSERT_NE(game().model.medals.inBag(medal), nullptr);
    EXPECT_EQ(game().model.medals.inBag(medal)->blv, 4);

    // Otherwise the server's record replaces it.
    game().model.medals.removePetFromBag(held.plv, held.pid);
    game().contract<MedalBagContract>().addPet(held.plv, held.pid, {.held = held});
    player.settle();
    EXPECT_EQ(game().model.medals.inBag(medal)->blv, 1);
    expectInStepWithServer(player);
}

TEST_F(MedalSlots, TheDevourChooserTicksAtMostSixAndNeverALockedMedal) {
    const Whole fed = grant(leaderMedal(6), 0, wornIn(1));
    const Whole locked = grant(leaderMedal(8), 0, [](MedalRecord& medal) { medal.islock = true; });
    std::vector<Whole> fodder;
    // fodder[i] gets level i + 1, so fodder[6] is the level 7 medal.
    for (int level = 1; level <= 7; ++level)
        fodder.push_back(grant(JobId::mage * 100 + level));
    openScreen();

    // These are handed in as already chosen, lowest level first. The chooser gives the locked one
    // no tick and stops at six, which leaves levels 1 to 6 ticked, fodder[0] to fodder[5].
    std::vector<MedalRecord> offered = game().model.medals.sorted();
    std::ranges::reverse(offered);
    std::vector<Whole> handed;
    const auto onConfirm = [&](const std::vector<MedalRecord>& chosen) {
        for (const MedalRecord& medal : chosen)
            handed.push_back(medal.pid);
    };
    game().dialogs.showDialog(route::PetbagSelect{
        .fodder = route::FodderChoice{.pet = *wornInSlot(1), .chosen = offered, .onConfirm = onConfirm}});
    player.settle();
    EXPECT_THAT(listed(player, "equip_list"), Not(Contains(fed)));
    EXPECT_FALSE(player.isShown(fmt::format("pet_{}/chk_box", locked)));
    player.tap(fmt::format("pet_{}", locked));
    // With six ticked, a seventh is refused. The tap on fodder[5] takes its tick off, and there is
    // then room for fodder[6].
    player.tap(fmt::format("pet_{}", fodder[6]));
    EXPECT_TRUE(player.toasted("at most 6"));
    player.tap(fmt::format("pet_{}", fodder[5]));
    player.tap(fmt::format("pet_{}", fodder[6]));
    player.tap("btn_close");

    EXPECT_THAT(handed, testing::UnorderedElementsAre(fodder[0], fodder[1], fodder[2], fodder[3], fodder[4],
                                                      fodder[6]));
    EXPECT_EQ(game().model.medals.doequipPet(*wornInSlot(1)).front().pid, fodder[0]);
}

TEST_F(MedalSlots, TheBagShowsItsMedalsAndFragmentsAndAnEmptyChooserSaysSo) {
    player.set("item:55", 23);
    const Whole low = grant(leaderMedal(1)), high = grant(JobId::mage * 100 + 6), warrior = grant(106);
    openScreen();
    game().dialogs.showDialog(route::Petbag{});
    player.settle();
    // Higher levels come first: both level 6 medals stand before the level 1 medal, and of those
    // two the warrior's goes before the mage's.
    EXPECT_THAT(listed(player, "pet_list"), ElementsAre(warrior, high, low));
    EXPECT_EQ(player.text("lbl_num"), "23");
    player.tap("btn_close");

    // None of the three medals granted above fits this job, so the chooser shows its message, and
    // a tap on that closes it.
    game().dialogs.showDialog(route::PetbagSelect{.job = JobId::mage + 1, .slot = 1});
    player.settle();
    EXPECT_TRUE(player.sees("No medal fits"));
    player.tap("lbl_message");
    EXPECT_FALSE(game().dialogs.isShowing());
}

TEST_F(MedalSlots, TheAttributeSheetListsWhatIsAboveZeroWithItsDescription) {
    grant(leaderMedal(4), ferocityAura, wornIn(2));
    openScreen();
    player.tap("btn_more_detail");
    EXPECT_EQ(player.text("lbl_player"), "Lv.20 Ranger Queen [Leader]");
    const std::string sheet = player.text("scv_attr");
    EXPECT_THAT(sheet, HasSubstr("Crit Damage"));
    EXPECT_THAT(sheet, Not(HasSubstr("Armour")));
}

} // namespace
} // namespace kestrel
