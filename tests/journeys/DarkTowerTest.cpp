/*
 * Plays through the dark tower: creating it, exploring, fighting, searching bodies, taking
 * revenge, opening chests and buying stamina or keys. The fixture reads keys and stamina from the
 * labels on screen and compares them with a fresh visit to catch a client that has drifted from
 * the server. Random finds are reached by exploring up to a fixed limit, while rare states are set
 * up by preparing the server's reply before the tap that asks for it. A second fixture adds
 * made-up revenge lists and a fight that is sure to be lost.
 */
#include "contracts/darktower.h"
#include "contracts/GameUI.h"
#include "model/DarkTowerRules.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "tools/drive/SampleFights.h"
#include "tools/drive/Town.h"

namespace kestrel {
namespace {

constexpr auto towerServerDown = "The server could not be reached";
// Bounds the search for a random panel, so bad luck or a panel that no longer comes up fails the
// test instead of looping for ever.
constexpr int mostExplorations = 60;

struct DarkTowerJourney : Journey {
    DarkTowerJourney() {
        player.set("ucoin", 50'000'000);
        enterAtLevel(player, 25);
    }

    // The tower is entered from the main screen, so the player goes back there first when its
    // building is not in view.
    void openTower() {
        if (!player.isShown("img_sky"))
            player.tap("btn_main");
        visitBuilding(player, "img_sky");
    }

    // Returns nothing because ASSERT_ macros can only be used in functions returning void. It
    // expects a player without a tower, for whom the first-visit picture shows.
    void createTower() {
        openTower();
        ASSERT_TRUE(player.isShown("img_first"));
        player.tap("btn_firstgo");
        ASSERT_TRUE(player.isShown("pnl_explore1"));
    }

    // Read from the label, so the tests check what the player sees. std::stoll throws if the text
    // does not start with a number.
    Whole keys() { return std::stoll(player.text("lbl_keyNum")); }
    Whole stamina() { return std::stoll(player.text("lbl_powerNum")); }
    Whole count(int itemid) { return game().model.inventory.getItemCount(itemid); }

    // The counters shown are those of the server, which a fresh visit shows.
    void expectTowerInStep() {
        // Both labels must be read before the new visit overwrites them. The tower is left open,
        // so a test can go on from here.
        const Whole shownKeys = keys();
        const Whole shownStamina = stamina();
        openTower();
        EXPECT_EQ(keys(), shownKeys);
        EXPECT_EQ(stamina(), shownStamina);
        expectInStepWithServer(player);
    }

    // Explores on, buying stamina when it runs out, until that panel shows.
    void exploreUntil(const std::string& panel) {
        // Does nothing if the panel already shows. Otherwise each round spends stamina, buying
        // first when none is left, and the failure message names the panel that never came.
        for (int explored = 0; !player.isShown(panel); ++explored) {
            ASSERT_LT(explored, mostExplorations) << panel;
            if (stamina() == 0)
                player.tap("btn_addpower");
            player.tap("btn_explore");
        }
    }

    ListView& revengeList() { return dynamic_cast<ListView&>(player.widget("pvp_rank_list")); }
};

TEST_F(DarkTowerJourney, CreatesATowerBeatsAndSearchesAnEnemyWinsKeysInARevengeAndOpensAChest) {
    createTower();
    EXPECT_EQ(stamina(), 20);

    // Taken before the fight, so the later check for one more token covers the fight and the
    // search together.
    const Whole tokens = count(ItemId::medalToken);
    player.tap("btn_challenge3");
    watchFight(player);
    ASSERT_TRUE(player.isShown("btn_find")) << "the weakest enemy is beaten";
    EXPECT_TRUE(player.isShown("pnl_explore2"));
    const Whole keysBeforeSearch = keys();
    player.tap("btn_find");
    EXPECT_FALSE(player.isShown("btn_find"));
    EXPECT_TRUE(player.isShown("pnl_find"));
    EXPECT_EQ(count(ItemId::medalToken), tokens + 1);
    EXPECT_GT(keys(), keysBeforeSearch) << "every body carries a key or two";
    EXPECT_TRUE(player.toasted(fmt::format("Found {} keys on the body", keys() - keysBeforeSearch)));
    expectTowerInStep();

    player.tap("btn_head");
    ASSERT_GT(revengeList().rowCount(), 0) << "a computer-run player raided the new tower";
    const Whole keysBeforeRevenge = keys();
    player.tap(revengeList().row(0).get("btn_revenge"));
    watchFight(player);
    // The number of keys won is not fixed, so it is measured from the label and then expected in
    // the toast. The check that it is above zero keeps a toast about no keys from passing.
    const Whole won = keys() - keysBeforeRevenge;
    ASSERT_GT(won, 0);
    EXPECT_TRUE(player.toasted(fmt::format("Revenge! You took back {} keys", won)));
    EXPECT_EQ(revengeList().rowCount(), 0) << "the feud ends with the keys won back";
    player.tap("btn_close");
    // The chest below has to be paid for, so the test stops here if the search and the revenge
    // brought too few keys.
    ASSERT_GE(keys(), darktower::keysPerChest);
    expectTowerInStep();

    exploreUntil("pnl_explore4");
    const Whole keysBeforeChest = keys();
    const Whole gold = user().ucoin;
    player.tap("btn_open");
    EXPECT_EQ(keys(), keysBeforeChest - darktower::keysPerChest);
    EXPECT_GT(user().ucoin, gold);
    player.tap("btn_open");
    // The second tap is refused either way, and the price is checked first. With ten keys to a
    // chest, starting from 14 leaves 4 and the price is named; starting from 23 leaves 13 and the
    // chest counts as opened.
    EXPECT_TRUE(player.toasted(keys() < darktower::keysPerChest ? "You need 10 keys"
                                                                : "You have opened this chest already"));
    expectTowerInStep();
}

TEST_F(DarkTowerJourney, WithNoStaminaExploringIsRefusedUntilSomeIsBoughtAndPastTheGoldPurchasesItAsksFirst) {
    player.set("vip", 2);
    player.set("ug", 1000);
    // VIP level and diamonds were set after the player entered, so the client has to load them
    // again.
    game().contract<GameUI>().loadUinfo();
    createTower();
    while (stamina() > 0)
        player.tap("btn_explore");
    // One tap beyond the last stamina: it must be refused with a toast and must not push the
    // counter below zero.
    player.tap("btn_explore");
    EXPECT_TRUE(player.toasted("Not enough stamina"));
    EXPECT_EQ(stamina(), 0);

    const Whole gold = user().ucoin;
    for (int bought = 1; bought <= darktower::purchasesForGold; ++bought) {
        player.tap("btn_addpower");
        // Stamina starts from zero and each purchase adds one, so it equals the number of
        // purchases made.
        EXPECT_EQ(stamina(), bought);
    }
    // The gold price depends on the player's level, 25 here, and does not rise from one purchase
    // to the next.
    EXPECT_EQ(user().ucoin, gold - darktower::purchasesForGold * darktower::staminaGoldPrice(25));
    EXPECT_TRUE(player.toasted(fmt::format("Stamina bought for {} gold", darktower::staminaGoldPrice(25))));

    // With the gold purchases used up, the same request asks before spending diamonds. Tapping the
    // stamina panel leads to the question just as the plus button does below.
    player.tap("pnl_power");
    EXPECT_TRUE(player.sees("VIP 2: 1 more purchases today"));
    player.tap("btn_yes");
    EXPECT_EQ(user().ug, 1000 - darktower::staminaDiamondPrice);
    EXPECT_EQ(stamina(), darktower::purchasesForGold + 1);

    player.tap("btn_addpower");
    // The question still appears with no purchases left; the refusal comes only after the player
    // agrees, and stamina stays as it was.
    EXPECT_TRUE(player.sees("VIP 2: 0 more purchases today"));
    player.tap("btn_yes");
    EXPECT_TRUE(player.toasted("No more stamina today; a higher VIP level buys more"));
    EXPECT_EQ(stamina(), darktower::purchasesForGold + 1);
    expectTowerInStep();
}

TEST_F(DarkTowerJourney, PastTheGoldPurchasesTooFewDiamondsOfferTheTopUpAndSendNothing) {
    player.set("ug", 0);
    game().contract<GameUI>().loadUinfo();
    openTower();
    // The prepared tower has no stamina and its gold purchases already used, so the first tap on
    // the plus button reaches the diamond price at once. The doubled braces are how fmt writes a
    // single one.
    answerNext(player, "createMyTower",
               fmt::format(R"([1, {{"power": 0, "buypower": {}, "type": 1}}])", darktower::purchasesForGold));
    player.tap("btn_firstgo");
    player.tap("btn_addpower");
    EXPECT_TRUE(player.sees("Not enough diamonds. Top up now?"));
    // The client itself notices the missing diamonds, so no purchase command may reach the server.
    EXPECT_THAT(player.sent("buyPower"), IsEmpty());
    EXPECT_EQ(stamina(), 0);
}

TEST_F(DarkTowerJourney, AMerchantSellsThreeKeysAndThenSendsNothing) {
    createTower();
    exploreUntil("pnl_explore3");
    EXPECT_EQ(player.text("lbl_itemgcost"), fmt::format("{} gold", darktower::keyPrice(25)));
    const Whole keysBefore = keys();
    for (int bought = 1; bought <= darktower::keysAMerchantSells; ++bought)
        player.tap("btn_buyit");
    EXPECT_EQ(player.text("lbl_hasbuykey"), "3/3");
    EXPECT_EQ(keys(), keysBefore + darktower::keysAMerchantSells);
    // One tap beyond the limit. The client answers it alone, which is why the number of sent
    // commands below still equals the number of keys sold.
    player.tap("btn_buyit");
    EXPECT_TRUE(player.toasted("You have bought all of this merchant's keys"));
    EXPECT_THAT(player.sent("buyKeys"), SizeIs(darktower::keysAMerchantSells));
    expectTowerInStep();
}

TEST_F(DarkTowerJourney, RefusedOrLostCommandsChangeNothing) {
    createTower();
    const Whole shownStamina = stamina();
    refuseNext(player, "refreshTower");
    player.tap("btn_explore");
    EXPECT_TRUE(player.toasted(refusal));
    // The old panel must stay, since a refused exploration found nothing new.
    EXPECT_TRUE(player.isShown("pnl_explore1"));

    player.server().goDown();
    player.tap("btn_addpower");
    EXPECT_TRUE(player.sees(towerServerDown));
    // The server returns before the message is closed, so the rest of the test runs against a
    // working one.
    player.server().comeBack();
    player.tap("btn_close");
    EXPECT_EQ(stamina(), shownStamina);

    refuseNext(player, "doTower");
    player.tap("btn_challenge1");
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_TRUE(player.isShown("btn_explore")) << "a refused fight leaves the screen shown";
    // Comparing with a fresh visit also shows that the server counted none of the failed commands.
    expectTowerInStep();
}

// A player enemy's details come from "getInfoById"; a refusal leaves nothing of the last enemy.
TEST_F(DarkTowerJourney, APlayerSlotShowsTheKeysHeCarriesAndNothingStaleWhenHisDetailsAreRefused) {
    // Builds a tower whose left slot holds the given id. The other two stay fixed: the checks
    // below expect 1500 in the middle to show as monsters and 2 on the right as a treasure.
    const auto state = [](Whole left) {
        return fmt::format(R"([1, {{"power": 5, "keys": 2, "type": 1, "leftid": {}, "middleid": 1500,
                                     "rightid": 2, "show1": 1, "show2": 1, "show3": 0}}])",
                           left);
    };
    // The server's own answer, about the player himself, who carries no keys before his tower stands.
    openTower();
    // With the player's own id in the slot, the details come from the real server, and the reward
    // line leaves out the keys because he carries none.
    answerNext(player, "createMyTower", state(user().uid));
    player.tap("btn_firstgo");
    EXPECT_EQ(player.text("lbl_playerinfo1"), "Lv.25 " + user().uname);
    EXPECT_EQ(player.text("lbl_playergift1"), "Win: Artifact Shard ×1 Mount Stone ×1");
    EXPECT_TRUE(player.isShown("img_playpic1"));

    openTower();
    answerNext(player, "createMyTower", state(20001));
    // Two replies are prepared because one tap sends both commands. The number after the details,
    // 3, is the count of keys the enemy carries and ends the reward line as "Keys ×3".
    answerNext(player, "getInfoById",
               R"([1, {"ulv": 40, "uname": "Brynn", "zhanli": 12345, "sex": 2, "ujob": 3}, 3])");
    player.tap("btn_firstgo");
    EXPECT_EQ(player.text("lbl_playerinfo1"), "Lv.40 Brynn");
    EXPECT_EQ(player.text("lbl_playerzhanli1"), "Power: 12345");
    EXPECT_EQ(player.text("lbl_playergift1"), "Win: Artifact Shard ×1 Mount Stone ×1 Keys ×3");
    EXPECT_EQ(player.text("lbl_playergift3"), "    A little treasure");
    EXPECT_EQ(player.text("lbl_playerinfo2"), "A horde of monsters!");

    // The slot changes to another player while his details are refused, so Brynn's name, power,
    // reward and portrait must all be cleared.
    answerNext(player, "refreshTower", state(20002));
    refuseNext(player, "getInfoById");
    player.tap("btn_explore");
    EXPECT_EQ(player.text("lbl_playerinfo1"), "");
    EXPECT_EQ(player.text("lbl_playerzhanli1"), "");
    EXPECT_EQ(player.text("lbl_playergift1"), "");
    EXPECT_FALSE(player.isShown("img_playpic1"));
}

TEST_F(DarkTowerJourney, AVictoryShowsWhateverTheTypeAndABossTheTablesLackIsBlank) {
    openTower();
    // The win flag outweighs the type: the victory panel shows although type 1 would otherwise
    // bring up the enemies. Stamina of -2 is shown as 0, and the unknown boss 999 leaves its label
    // empty.
    answerNext(player, "createMyTower",
               R"([1, {"power": -2, "keys": 2, "type": 1, "iswin": 1, "searchid": 999, "place": 7}])");
    player.tap("btn_firstgo");
    EXPECT_TRUE(player.isShown("pnl_explore2"));
    EXPECT_FALSE(player.isShown("pnl_explore1"));
    EXPECT_EQ(stamina(), 0);
    EXPECT_EQ(player.text("lbl_enemylv"), "");

    // This find has two rewards, so the third picture must be hidden.
    answerNext(player, "refreshTower",
               R"([1, {"power": 1, "keys": 2, "type": 4, "searchid": 0, "place": 3}])");
    player.tap("btn_explore");
    EXPECT_EQ(player.text("lbl_getItem1"), "Medal Token");
    EXPECT_EQ(player.text("lbl_getItem2"), "Keys");
    EXPECT_FALSE(player.isShown("Image_getItem3"));
}

struct DarkRevengeJourney : DarkTowerJourney {
    // A fight that the revenge loses, with no keys in its reply.
    std::string lostFight() {
        // Runs the real simulation until the hero loses, so the reply holds a complete fight that
        // the client can play back. The fixed seed makes each run draw the same fights.
        const ConfigData& config = game().cfg;
        Random random(3);
        for (;;) {
            const server::FightOutcome outcome =
                server::simulateFight({SampleFights::hero(config, random, 1)},
                                      {SampleFights::monster(config, random, 90)}, config, random);
            if (outcome.result == BattleResult::lost)
                return SampleFights::reply(BattleType::AVENREKILL, {outcome}).payload.dump();
        }
    }

    // Rows are joined with commas by the caller. The reply is prepared before the tap because
    // opening the list is what asks for it.
    void openRevenge(const std::string& rows) {
        answerNext(player, "getAvengeInfo", "[1, [" + rows + "]]");
        player.tap("btn_head");
    }

    // Only the id varies. The 125 seconds in "ts" show as "2m ago", since 125 / 60 rounds down to
    // 2, and the buff of 20 shows as "+20% attack".
    static std::string row(Whole puid) {
        return fmt::format(R"({{"puid": {}, "ujob": 1, "sex": 1, "ulv": 30, "uname": "Kael", "zhanli": 5000,
                                "keys": 6, "count": 2, "buff": 20, "ts": 125}})",
                           puid);
    }
};

TEST_F(DarkRevengeJourney, ALostRevengeAtNoStaminaShowsNoneAndAComputerPlayersHeadToasts) {
    openTower();
    answerNext(player, "createMyTower", R"([1, {"power": 0, "keys": 4, "type": 2}])");
    player.tap("btn_firstgo");
    // The two ids lie on either side of a boundary: 9999 is treated as a computer-run player,
    // 10000 as a real one whose card is requested.
    openRevenge(row(9999) + "," + row(10000));
    ListView& list = revengeList();
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.row(0).get("lbl_name").shownText(), "Lv.30 Kael");
    EXPECT_EQ(list.row(0).get("lbl_time").shownText(), "2m ago");
    EXPECT_EQ(list.row(0).get("lbl_add").shownText(), "(+20% attack)");

    player.tap(list.row(0).get("img_icon"));
    EXPECT_TRUE(player.toasted("I'm an NPC, please don't poke me"));
    EXPECT_THAT(player.sent("getPvpDetail"), IsEmpty());
    player.tap(list.row(1).get("img_icon"));
    EXPECT_THAT(player.sent("getPvpDetail"), ElementsAre("[10000]"));

    answerNext(player, "avengeKillBack", lostFight());
    player.tap(list.row(0).get("btn_revenge"));
    watchFight(player);
    // The fight's reply carries no keys and the tower had no stamina, so both counters must stand
    // as they were, with no toast about keys taken back.
    EXPECT_EQ(stamina(), 0);
    EXPECT_EQ(keys(), 4);
    EXPECT_THAT(player.toasts(), Not(Contains(HasSubstr("Revenge!"))));
    EXPECT_THAT(player.sent("getAvengeInfo"), SizeIs(2)) << "the list is asked again after the fight";
}

} // namespace
} // namespace kestrel
