/*
 * Plays the boss fights and sweeps of the map list and checks the rows, the hero's map, the
 * attempts and the idle battles that follow. The account is set up before login, since the game
 * takes its values from there. A fight is started from the list and watched to its end, after
 * which the list must show the result. Where currency or attempts are spent, the game's own
 * numbers are also compared with the server's.
 */
#include "contracts/battle.h"
#include "contracts/pve.h"
#include "engine/scene/Stage.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

void enterMapList(Driver& player, int level, int bestMap) {
    setUpChampion(player, level);
    player.set("umid", bestMap);
    // Stops the idle battles before login, so that none of them disturbs the commands or numbers a
    // test checks.
    pauseIdleLoop(player);
    player.login();
    openMapList(player);
}

// Row 0 is the top of the list and holds the map after the best one, as long as the table has such
// a map. With a best map of 8, row 5 is 8 + 1 - 5 = map 4. Rows are looked up anew because their
// content changes after a win.
WidgetDelegate mapRow(Driver& player, int index) {
    return dynamic_cast<ListView&>(player.widget("map_list")).row(index);
}

TEST(MapBoss, AWinAtDoubleSpeedPartsTheCloudsAndMovesTheIdleBattlesOn) {
    Driver player;
    // Sets up the player without enterMapList, which would pause the idle battles that this test
    // waits for at the end.
    setUpChampion(player, 30);
    player.set("umid", 20);
    player.login();
    openMapList(player);
    Game& game = player.game();
    // The same node is watched throughout: it covers the closed map, drifts away, and covers the
    // next closed map once the list has moved on.
    const Node& cloud = mapRow(player, 0)["img_cloud1"];
    EXPECT_TRUE(cloud.isShown());
    EXPECT_FALSE(mapRow(player, 0)["img_map"].touchable());

    player.tap(*game.contract<PveContract>().getPkBossButton());
    player.tap("Button_speed");
    EXPECT_EQ(game.stage.timeScale(), 2);
    watchFight(player);
    player.forgetCommands();
    // Double speed belongs to the fight and must not carry over to the list or the idle battles.
    EXPECT_EQ(game.stage.timeScale(), 1);
    const WidgetDelegate beaten = mapRow(player, 1);
    EXPECT_EQ(beaten.label("lbl_pkBoss").text(), "Sweep");
    EXPECT_FALSE(beaten["lbl_next"].isShown());
    EXPECT_FALSE(beaten["img_zhanli"].isShown());
    EXPECT_EQ(beaten.image("img_act1").picture(), "res/ui/images2/img_111.png");
    player.waitUntil([&] { return cloud.position().x < -200; }, "the clouds to part", 2);
    // While the clouds part, the rows keep their places: map 21 is still on top. A second later
    // map 22 takes the top row and 21 and 20 each move down by one.
    EXPECT_EQ(mapRow(player, 0).label("lbl_mapname").text(), game.cfg.getMapName(21));
    EXPECT_EQ(mapRow(player, 1).image("img_act1").picture(), "res/ui/images2/img_110.png");

    player.wait(1);
    EXPECT_EQ(mapRow(player, 0).label("lbl_mapname").text(), game.cfg.getMapName(22));
    EXPECT_TRUE(cloud.isShown());
    EXPECT_EQ(cloud.position().x, 0);
    EXPECT_TRUE(mapRow(player, 1)["img_cur"].isShown());
    EXPECT_EQ(mapRow(player, 2).label("lbl_pkBoss").text(), "Sweep");

    player.waitUntil([&] { return !player.sent("pve").empty(); }, "the next idle battle", 120);
    // The idle battles must now be fought on the newly opened map, not on 20.
    EXPECT_EQ(player.sent("pve").back(), "[21]");
    EXPECT_THAT(player.text("Label_mapName"), HasSubstr(game.cfg.getMapName(21)));
    EXPECT_EQ(game.stage.timeScale(), 1);
}

TEST(MapBoss, ALossKeepsTheMapAndShowsTheAttemptSpent) {
    Driver player;
    // Level 5 against the boss of map 40 makes the loss certain enough to test.
    enterMapList(player, 5, 40);
    const int attempts = player.game().user.pvb;
    player.tap("btn_pkBoss");
    watchFight(player);
    EXPECT_EQ(player.game().user.umid, 40);
    EXPECT_EQ(player.text("lbl_left"), std::to_string(attempts - 1));
}

TEST(MapBoss, TheLastBossOfTheTableTurnsItsMapIntoASweepAtOnce) {
    Driver player;
    setUpChampion(player, 30);
    player.set("umid", 3);
    player.login();
    auto& maps = player.game().cfg.cfg_map;
    // Swaps the game's map table for an empty one and keeps the full table to copy from. This must
    // happen before the list is opened, so that the list is built from three maps.
    const auto all = std::exchange(maps, Table<MapRow>{"cfg_map"});
    for (const int id : {1, 2, 3})
        maps.put(id, all.at(id));
    openMapList(player);
    // Sends the hero away from the top map, so that mapid being 3 at the end comes from the win.
    player.tap("img_map#2");
    player.tap(*player.game().contract<PveContract>().getPkBossButton());
    watchFight(player);
    EXPECT_EQ(player.game().user.mapid, 3);
    // There is no map 4 to uncover, so map 3 is itself the top row and turns into a sweep without
    // a wait for clouds.
    EXPECT_EQ(mapRow(player, 0).label("lbl_pkBoss").text(), "Sweep");
    EXPECT_TRUE(mapRow(player, 0)["img_cur"].isShown());
}

TEST(MapBoss, TappingAMapMovesTheHeroWithoutACommand) {
    Driver player;
    enterMapList(player, 10, 8);
    player.forgetCommands();
    // The hero was on map 8 in row 1 and moves to map 4 in row 5. The game does this by itself,
    // with no command to the server.
    player.tap(mapRow(player, 5)["img_map"]);
    EXPECT_EQ(player.game().user.mapid, 4);
    EXPECT_TRUE(mapRow(player, 5)["img_cur"].visible());
    EXPECT_FALSE(mapRow(player, 1)["img_cur"].visible());
    EXPECT_THAT(player.commandNames(), IsEmpty());
}

TEST(MapBoss, TheLastAttemptSweepsAndTheNextIsBought) {
    Driver player;
    player.set("vip", 8);
    player.set("ug", 120);
    player.set("pvb", 1);
    enterMapList(player, 30, 10);

    // The first row with a button is map 10, so the second is map 9, the number that pvbQuick
    // carries.
    player.tap("btn_pkBoss#2");
    EXPECT_THAT(player.text("sv_report"), HasSubstr("Victory!\nEXP +"));
    player.tap("btn_close");
    EXPECT_EQ(player.text("lbl_left"), "0");
    expectInStepWithServer(player);

    player.tap("btn_pkBoss#2");
    EXPECT_TRUE(player.sees("#1 for 50 diamonds"));
    player.tap("btn_yes");
    // The purchase leads straight into the sweep, so the bought attempt is used at once and the
    // count stays at 0.
    EXPECT_THAT(player.sent("pvbQuick"), ElementsAre("[9]", "[9]"));
    // One attempt costs 50 diamonds: 120 - 50 = 70 here, and 70 - 50 = 20 after the purchase
    // below.
    EXPECT_EQ(player.game().user.ug, 70);
    player.tap("btn_close");
    EXPECT_EQ(player.text("lbl_left"), "0");
    expectInStepWithServer(player);

    // Buys an attempt without sweeping, so this time the count rises to 1.
    player.game().contract<PveContract>().buyMopNum();
    player.settle();
    player.tap("btn_yes");
    EXPECT_EQ(player.text("lbl_left"), "1");
    EXPECT_EQ(player.game().user.ug, 20);
}

TEST(MapBoss, ASweepsChestCostsAKeyOnlyWhenItOpensAndUnknownSkillsStillReport) {
    const struct {
        int boxitem;
        const char* words;
        Whole keys;
        // The rounds share one player. A boxitem of 0 means that the chest stayed shut and both
        // keys remain; the second chest opens, takes one key and gives three bags.
        Whole bags;
    } chests[] = {{0, "sadly left", 2, 0}, {12, " ×3", 1, 3}};
    Driver player;
    player.set("item:21", 2);
    enterMapList(player, 10, 5);
    for (const auto& [boxitem, words, keys, bags] : chests) {
        player.server().answerNext(
            "pvbQuick",
            fmt::format(R"([1, [1, {{"log": [1, {{}}, {{}}, 0, "40", [[2, 1, 9, 0]], 0, 0, [987654], 5],
                                                "box": 31, "boxitem": {}, "boxcount": 3}}]])",
                        boxitem));
        player.tap("btn_pkBoss#2");
        EXPECT_THAT(player.text("sv_report"), HasSubstr(words));
        EXPECT_THAT(player.text("sv_report"), HasSubstr("gained 5 proficiency"));
        EXPECT_EQ(player.game().model.inventory.getItemCount(21), keys);
        EXPECT_EQ(player.game().model.inventory.getItemCount(12), bags);
        player.tap("btn_close");
    }
}

} // namespace
} // namespace kestrel
