// The lucky draw, the wheel, the summoned fiend, the dates and the collectables' card, played through.
#include "contracts/events.h"
#include "model/DrawRules.h"
#include "model/FestivalRules.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

#include <cmath>

namespace kestrel {
namespace {

constexpr Whole diamondsAtStart = 5000;
// From the Monday noon of every journey to Saturday noon, when the events of the weekend are open: six hours
// after the wheel opened, so three tokens are due.
constexpr double toSaturday = 5 * 86400;
constexpr Whole tokensBySaturdayNoon = 3;

// Enters with the diamonds already set, then moves the clock, so an event is opened on Saturday by
// a hero who came in on Monday. The counting helpers read the model rather than the view, which
// lets a test tell when a win is credited from when it's shown.
struct EventDraws : Journey {
    EventDraws() {
        player.set("ug", diamondsAtStart);
        enterAtLevel(player, 32);
        player.clock().jumpWall(toSaturday);
    }

    void open(int event) {
        game().contract<EventContract>().openEvent(event);
        player.settle();
    }

    Whole count(int itemid) {
        return itemid == ItemId::gold ? user().ucoin : game().model.inventory.getItemCount(itemid);
    }
    std::vector<Whole> wheelItemCounts() {
        std::vector<Whole> counts;
        for (const int item : draws::wheelItems)
            counts.push_back(count(item));
        return counts;
    }
    // The sector, from 1, whose item the bag gained since those counts.
    int wonSector(const std::vector<Whole>& before) {
        // The scan goes on after a find, so a second gained item fails the check instead of
        // passing unseen; 0 comes back when nothing changed. It needs a different item in each
        // sector, since one that stood in two would count as two wins.
        int won = 0;
        for (int sector = 1; sector <= draws::sectors; ++sector)
            if (count(draws::wheelItems[sector - 1]) != before[sector - 1]) {
                EXPECT_EQ(count(draws::wheelItems[sector - 1]), before[sector - 1] + 1);
                EXPECT_EQ(won, 0) << "two items won";
                won = sector;
            }
        return won;
    }
    // Clockwise from where it began, 0 to 360.
    double wheelAngle() {
        // fmod keeps the sign of the rotation and drops whole turns: 750 becomes 30, and -30 stays
        // -30 until the next line makes it 330.
        const double turned = std::fmod(player.widget("img_rotate").rotation(), 360.0);
        return turned < 0 ? turned + 360 : turned;
    }
    // A border belongs to the sector that begins there, hence the closed lower end and the open
    // upper one. Sector 0, nothing won, fails, because no angle lies below 0.
    void expectRestingIn(int sector) {
        const double angle = wheelAngle();
        EXPECT_GE(angle, (sector - 1) * draws::sectorDegrees);
        EXPECT_LT(angle, sector * draws::sectorDegrees);
    }
};

TEST_F(EventDraws, AWheelSpinStopsInTheWonSectorAndASpinClosedHalfwayIsCreditedOnce) {
    open(12);
    // Takes the tokens that are due, three by Saturday noon; each of the two spins below uses one,
    // so the label goes 3, 2, 1.
    player.tap("btn_Get");
    EXPECT_EQ(player.text("lbl_myzongzi"), std::to_string(tokensBySaturdayNoon));

    std::vector<Whole> before = wheelItemCounts();
    player.tap("btn_lot");
    EXPECT_FALSE(player.canTap("btn_lot"));
    EXPECT_EQ(wonSector(before), 0) << "credited before the wheel stops";
    player.wait(2.5);
    expectRestingIn(wonSector(before));
    EXPECT_EQ(player.text("lbl_myzongzi"), "2");
    expectInStepWithServer(player);

    before = wheelItemCounts();
    player.tap("btn_lot");
    // Closed while the wheel still turns: the win is credited by the closing. Opening again and
    // waiting past a whole spin must not add it a second time, and the wheel must rest in the
    // sector won.
    player.wait(0.8);
    player.tap("btn_close");
    const int won = wonSector(before);
    EXPECT_NE(won, 0);
    open(12);
    player.wait(3);
    EXPECT_EQ(wonSector(before), won);
    expectRestingIn(won);
    EXPECT_EQ(player.text("lbl_myzongzi"), "1");
    EXPECT_TRUE(player.canTap("btn_lot"));
    expectInStepWithServer(player);

    // Counted anew, because the earlier counts are from before the second win.
    const std::vector<Whole> unchanged = wheelItemCounts();
    expectRefusedThenLostChangeNothing({.command = "Act12Rand", .press = tapping({"btn_lot"})}, [&] {
        EXPECT_EQ(wheelItemCounts(), unchanged);
        EXPECT_EQ(player.text("lbl_myzongzi"), "1");
        EXPECT_TRUE(player.canTap("btn_lot"));
    });
}

TEST_F(EventDraws, WithoutTokensTheWheelAsksForDiamondsAndRefusesPastItsSpins) {
    // No token is in hand, and one every two hours means 7200 seconds, so 7150 gone leave 50,
    // shown as "<1m". With 29 diamond spins used, the next one is the last and the label reads
    // 30/30.
    answerNext(player, "Act12Info", "[1, 0, 7150, 0, 29, 3600]");
    open(12);
    EXPECT_EQ(player.text("lbl_getzongziTime"), "<1m");
    player.tap("btn_lot");
    EXPECT_TRUE(player.sees("Spend 30 diamonds on one spin of the wheel?"));
    player.tap("btn_yes");
    player.wait(2.5);
    EXPECT_EQ(user().ug, diamondsAtStart - draws::diamondSpinPrice);
    EXPECT_EQ(player.text("lbl_myGoldNum"), "30/30");
    // With the list emptied, commandNames() shows that the next tap is refused without asking the
    // server.
    player.forgetCommands();
    player.tap("btn_lot");
    EXPECT_TRUE(player.toasted("No tokens left, and no diamond spins either"));
    EXPECT_THAT(player.commandNames(), IsEmpty());
    expectInStepWithServer(player);
}

TEST_F(EventDraws, TenPiecesFromTheSecondPoolAreDrawnForDiamondsAfterTheConfirmation) {
    open(10);
    EXPECT_EQ(player.text("txt_equip_2"), "Draws Lv.35 or Lv.40 Purple, Orange");
    const std::size_t pieces = user().userEquips.size();
    player.tap("btn_extractTen_2");
    EXPECT_TRUE(player.sees("Spend 1688 diamonds on ten draws from the Imperial Armoury?"));
    player.tap("btn_yes");
    player.settle();
    // Buttons count the pools from 1 and the table from 0, so button 2 is pools[1]: 5000 - 1688
    // leaves 3312 diamonds.
    EXPECT_EQ(user().ug, diamondsAtStart - draws::pools[1].tenPrice);
    EXPECT_EQ(user().userEquips.size(), pieces + draws::piecesInTen);
    EXPECT_TRUE(player.toasted("Lv.40 Orange"));
    expectInStepWithServer(player);

    // The first ten draws stay paid and owned; a refused or lost answer must add neither price nor
    // pieces to them.
    expectRefusedThenLostChangeNothing(
        {.command = "getAct10TenH", .press = tapping({"btn_extractTen_2", "btn_yes"})}, [&] {
            EXPECT_EQ(user().ug, diamondsAtStart - draws::pools[1].tenPrice);
            EXPECT_EQ(user().userEquips.size(), pieces + draws::piecesInTen);
        });
}

TEST_F(EventDraws, TheFreeDrawAsksNothingAndTheNextSingleDrawAsksItsPrice) {
    open(10);
    EXPECT_TRUE(player.isShown("lbl_free"));
    player.tap("btn_extractOnce_1");
    // Looked at before anything settles: the free draw goes out with no question, and the
    // unchanged diamonds below confirm that it cost nothing.
    EXPECT_FALSE(game().alerts.isShowing());
    player.settle();
    EXPECT_EQ(user().ug, diamondsAtStart);
    EXPECT_FALSE(player.isShown("lbl_free"));
    player.tap("btn_extractOnce_1");
    EXPECT_TRUE(player.sees("Spend 80 diamonds on one draw from the Crimson Armoury?"));
    player.tap("btn_yes");
    player.settle();
    EXPECT_EQ(user().ug, diamondsAtStart - draws::pools[0].singlePrice);
    expectInStepWithServer(player);

    // The other two draws ask their prices too.
    for (const std::string button : {"btn_extractTen_1", "btn_extractOnce_2"}) {
        player.tap(button);
        player.tap("btn_yes");
        player.settle();
    }
    // The free draw is absent from the sum: one paid single and one ten from the first pool, one
    // single from the second.
    EXPECT_EQ(user().ug, diamondsAtStart - draws::pools[0].singlePrice - draws::pools[0].tenPrice -
                             draws::pools[1].singlePrice);
    expectInStepWithServer(player);
}

struct Fiend : EventDraws {
    Whole prestige() { return count(ItemId::prestige); }
};

TEST_F(Fiend, ASummonedFiendIsFoughtDownAndWhatTheSummonWonIsCreditedWhenItFalls) {
    open(16);
    EXPECT_EQ(player.text("lbl_tangguo"), std::to_string(festival::candiesEachDay));
    // One blow a second on 10000 health: 7500, 4000, 1500, and then 3000 exceeds what is left, so
    // the bar stops at 0. The critical-hit text is absent after the 2500 of the first blow and
    // there after the 3500 of the second.
    answerNext(player, festival::bossDamageCommand, "[2500, 3500, 2500, 3000]");
    const Whole before = prestige();
    player.tap("btn_call");
    EXPECT_FALSE(player.canTap("btn_call"));
    EXPECT_EQ(player.text("lbl_pbr_hp"), "10000/10000");
    player.wait(1);
    EXPECT_EQ(player.text("lbl_pbr_hp"), "7500/10000");
    EXPECT_FALSE(player.sees("Critical hit!"));
    player.wait(1);
    EXPECT_TRUE(player.sees("Critical hit!"));
    player.wait(2);
    EXPECT_EQ(player.text("lbl_pbr_hp"), "0/10000");
    EXPECT_EQ(prestige(), before) << "credited before the fiend fell";
    // The fifth second lets the fiend fall; the win is credited then, not when the bar empties.
    player.wait(1);
    EXPECT_GE(prestige(), before + festival::leastPrestige);
    EXPECT_TRUE(player.sees("The fiend hides in the sea of ghosts"));
    EXPECT_TRUE(player.canTap("btn_call"));
    EXPECT_EQ(player.text("lbl_call_num"), "Summons: 1");
    expectInStepWithServer(player);
}

TEST_F(Fiend, ARefusedOrBrokenBlowEndsTheFightAndCreditsWhatWasWon) {
    open(16);
    // The summon's own win must survive a fight whose blows never arrive or can't be read. The
    // refusal text also tells the loop which failure to stage; the other list breaks off at its
    // second blow.
    for (const std::string& blows : {std::string(refusal), std::string("[1200, \"x\"]")}) {
        const Whole before = prestige();
        if (blows == refusal)
            refuseNext(player, festival::bossDamageCommand);
        else
            answerNext(player, festival::bossDamageCommand, blows);
        player.tap("btn_call");
        player.wait(3);
        EXPECT_GE(prestige(), before + festival::leastPrestige) << blows;
        EXPECT_TRUE(player.canTap("btn_call"));
        expectInStepWithServer(player);
    }
    expectRefusedThenLostChangeNothing({.command = "Act15BossReward", .press = tapping({"btn_call"})}, [&] {
        // Two summons were paid for in the loop; the refused and the lost one must cost no
        // candies.
        EXPECT_EQ(player.text("lbl_tangguo"),
                  std::to_string(festival::candiesEachDay - 2 * festival::summonCandies));
        EXPECT_TRUE(player.canTap("btn_call"));
    });
}

TEST_F(EventDraws, AVeiledGiftIsCreditedOnceWhetherUncoveredOrLeftUnderItsVeil) {
    for (const bool uncovered : {true, false}) {
        open(17);
        // The reply carries five of item 17, the charms counted here. Lifting the veil and closing
        // without lifting it must both end at charms + 5, and opening again must not add them
        // twice.
        answerNext(player, "Act17Reward",
                   R"([1, [{"itemid": 1, "count": 5000}], 10000, 90, [{"itemid": 17, "count": 5}], 2])");
        const Whole charms = count(ItemId::luckyCharm);
        player.tap("btn_guanggun1");
        player.tap("btn_guanggun2");
        EXPECT_TRUE(player.toasted("Someone mysterious awaits: lift the veil first"));
        if (uncovered) {
            player.tap("btn_dongqing");
            player.wait(1);
        }
        player.tap("btn_close");
        EXPECT_EQ(count(ItemId::luckyCharm), charms + 5) << uncovered;
        open(17);
        EXPECT_EQ(count(ItemId::luckyCharm), charms + 5) << uncovered;
        player.tap("btn_close");
    }
}

TEST_F(EventDraws, ADateRaisesTheAffectionAndPaysItsReward) {
    open(17);
    const Whole gold = user().ucoin;
    player.tap("btn_guanggun2");
    player.settle();
    // The second button is entry 1 in a table that counts from 0; its gold is added and its coins
    // are taken.
    EXPECT_EQ(user().ucoin, gold + festival::suitorsByChoice[1].gold);
    EXPECT_EQ(player.text("lbl_rmb"),
              fmt::format("Festival coins: {}", festival::coinsEachDay - festival::suitorsByChoice[1].coins));
    expectInStepWithServer(player);
    expectRefusedThenLostChangeNothing({.command = "Act17Reward", .press = tapping({"btn_guanggun1"})}, [&] {
        EXPECT_EQ(user().ucoin, gold + festival::suitorsByChoice[1].gold);
        EXPECT_TRUE(player.canTap("btn_guanggun1"));
    });
}

TEST_F(EventDraws, EachEventsCardExchangesItsCollectableForWhatItSays) {
    struct Case {
        int collectable;
        int event;
        std::string says;
        int itemid;
        Whole count;
    };
    for (const Case& card :
         {Case{3, 6, "Eat a Jade Dumpling and earn 200 prestige", ItemId::prestige, 200},
          Case{1, 15, "Catch a Pumpkin Minion and the hunter pays you 20000 gold", ItemId::gold, 20000}}) {
        game().dialogs.showDialog(
            route::Chihuoitem{.collectable = card.collectable, .eventNumber = card.event});
        player.settle();
        EXPECT_TRUE(player.sees(card.says));
        const Whole before = count(card.itemid);
        player.tap(card.event == 6 ? "btn_one" : "btn_one_1");
        player.settle();
        EXPECT_EQ(count(card.itemid), before + card.count) << card.event;
        expectInStepWithServer(player);
        game().dialogs.closeDialog(route::Chihuoitem::name);
    }
}

TEST_F(EventDraws, TheCollectablesCardExchangesOnceADay) {
    game().dialogs.showDialog(route::Chihuoitem{.collectable = 7, .eventNumber = 8});
    player.settle();
    EXPECT_TRUE(player.sees("Collect the letter A of HAPPY and earn 50000 gold"));
    const Whole gold = user().ucoin;
    player.tap("btn_one_1");
    player.settle();
    EXPECT_EQ(user().ucoin, gold + 50000);
    // The button stays after the exchange; a second press is turned down with a toast and closes
    // the card.
    EXPECT_TRUE(player.isShown("btn_one_1"));
    player.tap("btn_one_1");
    player.settle();
    EXPECT_TRUE(player.toasted("Already exchanged today"));
    EXPECT_FALSE(game().dialogs.isShowing(route::Chihuoitem::name));
    expectInStepWithServer(player);
}

} // namespace
} // namespace kestrel
