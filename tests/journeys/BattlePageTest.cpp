// The battle page around the loop: hints, statistics, settings, quick battles and reports.
#include "contracts/GameUI.h"
#include "contracts/pve.h"
#include "features/battle/idle/BattleOffline.h"
#include "features/battle/idle/IdleHints.h"
#include "model/Model.h"
#include "model/battle/BossPrices.h"
#include "server/game/Player.h"
#include "tests/journeys/BattleJourney.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

using testing::EndsWith;

// Queues the scripted reply before idling starts, so that the first request of the loop picks it
// up. It returns once that battle has ended, when the page can be read for the figures in `stat`.
void fightWithStatistics(Driver& player, const std::string& stat) {
    player.server().answerNext("pve", ScriptedBattle{.stat = stat}.body());
    startIdling(player);
    awaitBattleEnd(player);
}

// Goes through the same JSON reading as a reply would, so tests can feed it numbers written as
// strings, negative counts or unknown ids.
OfflineReport reportOf(std::string_view json) {
    return OfflineReport::from(Value::parse(json));
}

// Rates far outside 0 to 100 give the same answers as the ends: -1e300 counts as 0 and needs 19
// wins, 1e300 counts as 100 and needs none.
TEST(BattlePage, TheWinsNeededAndTheQuickBattlesPrice) {
    for (const auto& [rate, wins] : std::map<double, int>{
             {-1e300, 19}, {0, 19}, {50, 14}, {75, 9}, {90, 6}, {99, 1}, {99.5, 1}, {100, 0}, {1e300, 0}})
        EXPECT_EQ(winsToFullRate(rate), wins) << rate;
    // The pairs sit on the edges of each price step: the first use is free, 1 and 2 used cost 10,
    // 3 and 5 cost 30, 6 and 9 cost 80.
    for (const auto& [used, price] :
         std::map<int, int>{{0, 0}, {1, 10}, {2, 10}, {3, 30}, {5, 30}, {6, 80}, {9, 80}})
        EXPECT_EQ(quickBattlePrice(used), price) << used;
}

// Walks down the order of precedence by moving `zhanli` around the figure of boss 1. One point
// below it the boss is not urged, so the other two hints can be seen.
TEST(BattlePage, TheHintIsOfTheBossElseTheWinRateElseTheBag) {
    Driver player;
    player.set("bag", 60);
    loginResting(player);
    User& user = player.game().user;
    IdleHints hints(player.game().model);

    user.zhanli = player.game().cfg.cfg_boss.at(1).zhanli - 1;
    // At a full win rate only the bag is left to speak of: 60 places filling at 24 an hour last 60
    // / 24 = 2.5 hours.
    EXPECT_THAT(hints.choose(100, 24).text, HasSubstr("full in 2h 30m"));
    // With nothing dropping the bag never fills, so there is no time to name and the hint is
    // empty.
    EXPECT_EQ(hints.choose(100, 0).text, "");
    // The same 14 that `winsToFullRate(50)` gives; a win rate below full hides the hint about the
    // bag.
    EXPECT_THAT(hints.choose(50, 24).text, HasSubstr("win rate: 14"));
    // Now equal to the boss's figure, which is already enough to urge the fight.
    ++user.zhanli;
    EXPECT_TRUE(hints.choose(50, 24).urgesBoss);
    // Raises `umid` but leaves the player's current map behind it. From there even a `zhanli` of a
    // million must not urge the boss.
    ++user.umid;
    user.zhanli = 1'000'000;
    EXPECT_FALSE(hints.choose(50, 24).urgesBoss) << "on an older map";
}

// Sets up both the boss hint and the guide icon first, since a single tap on the map button has to
// clear the two of them as well as open the list.
TEST(BattlePage, TheMapButtonTogglesTheListAndEndsTheBossHint) {
    Driver player;
    loginResting(player);
    BattleUI& page = *player.game().screens.find<BattleUI>();
    page.showChallengeBoss();
    page.setGuideIcon("switchmap");
    EXPECT_TRUE(page.checkGuideIcon("switchmap"));

    player.tap(page.getSwitchMapButton());
    EXPECT_TRUE(player.isShown("Panel_mapList"));
    EXPECT_FALSE(player.isShown("Image_pkboss"));
    EXPECT_FALSE(page.checkGuideIcon("switchmap"));
    // The list is already open here. The route asks for it to be open and does not toggle it, so
    // it must stay; only the next tap closes it.
    player.game().screens.switchTo(route::BattleUI{.openMapList = true});
    EXPECT_TRUE(player.isShown("Panel_mapList"));
    player.tap(page.getSwitchMapButton());
    EXPECT_FALSE(player.isShown("Panel_mapList"));
}

// A change of map during a fight must not touch the page until that fight is over, or the label
// would name a map other than the one being fought on.
TEST(BattlePage, ItFollowsANewMapAtTheNextRest) {
    Driver player;
    player.set("umid", 3);
    loginResting(player);
    player.tap("Button_battleData");
    player.server().answerNext("pve", ScriptedBattle{}.body());
    startIdling(player);
    // Changed behind the page's back while the battle for map 3 is running; two seconds later the
    // label still names map 3.
    player.game().user.mapid = 2;
    player.wait(2);
    EXPECT_THAT(player.text("Label_mapName"), EndsWith(player.game().cfg.getMapName(3)));

    // The next request is the moment of change: it carries map 2, and the name, the picture and
    // both win rates follow. The old rates belonged to map 3, so they are blanked until new ones
    // arrive.
    awaitRequests(player, 1);
    EXPECT_THAT(player.sent("pve"), ElementsAre("[3]", "[2]"));
    EXPECT_THAT(player.text("Label_mapName"), EndsWith(player.game().cfg.getMapName(2)));
    EXPECT_EQ(dynamic_cast<Image&>(player.widget("Image_map")).picture(), "res/battle/map/map_002.jpg");
    EXPECT_EQ(player.text("Label_winRate"), "Win rate: (calculating)");
    EXPECT_EQ(player.text("lbl_battle_win_rate"), "---");
}

// Feeds two sets of figures in turn, as a colour needs an earlier value to compare with.
TEST(BattlePage, StatisticsAreColouredByTheirChange) {
    Driver player;
    loginResting(player);
    fightWithStatistics(player, "[75,120,5000,0,10]");
    player.tap("Button_battleData");
    // 120 battles an hour make 3600 / 120 = 30 seconds each. There is nothing earlier to compare
    // with, so the rate stays white, and with 0 experience an hour the next level is out of reach.
    EXPECT_EQ(player.text("lbl_battle_avg_time"), "30s each");
    EXPECT_EQ(player.widget("lbl_battle_win_rate").color(), UICommon::White);
    EXPECT_THAT(player.text("lbl_lvup"), EndsWith("not in sight"));

    // Win rate up from 75 to 80 turns green, battles an hour down from 120 to 0 turn red, and the
    // coin figure, the same in both, is white. Zero battles an hour also has no time per battle,
    // hence the dashes. The level line is 110 / 60 hours, or 1h 50m.
    fightWithStatistics(player, "[80,0,5000,60,10]");
    EXPECT_EQ(player.text("Label_winRate"), "Win rate: 80%");
    EXPECT_EQ(player.text("lbl_battle_avg_time"), "---");
    EXPECT_EQ(player.widget("lbl_battle_win_rate").color(), UICommon::Green);
    EXPECT_EQ(player.widget("lbl_battle_avg_time").color(), UICommon::Red);
    EXPECT_EQ(player.widget("lbl_battle_coin").color(), UICommon::White);
    // The reloaded record knows nothing of the scripted battle's experience.
    EXPECT_EQ(player.text("lbl_lvup"), "110 EXP to Lv.2: about 1h 50m");

    player.tap("lbl_lvup");
    EXPECT_FALSE(player.isShown("lbl_lvup"));
}

// Starts close to the next level and watches the label through the whole climb, because a wrong
// text may stand for a few frames only.
TEST(BattlePage, TheWayToTheNextLevelWaitsForTheLevelThatABattleReached) {
    Driver player;
    player.set("uexp", 100);
    loginResting(player);
    player.tap("Button_battleData");
    EXPECT_EQ(player.text("lbl_lvup"), "--");

    startIdling(player);
    const User& user = player.game().user;
    std::vector<std::string> shown;
    player.waitUntil(
        [&] {
            // Keeps one entry for each change of the text rather than one for each poll. `empty()`
            // must be asked first, as `back()` on an empty vector is undefined. The text is noted
            // before the level is tested, so the last poll is recorded too.
            if (shown.empty() || shown.back() != player.text("lbl_lvup"))
                shown.push_back(player.text("lbl_lvup"));
            return user.ulv == 2;
        },
        "the next level", 120);
    player.settle();
    // Once the experience is full but the level has not yet risen, the label must not count down
    // to "0 EXP".
    EXPECT_THAT(shown, Not(Contains(testing::StartsWith("0 EXP"))));
    EXPECT_THAT(player.text("lbl_lvup"),
                testing::StartsWith(fmt::format("{} EXP to Lv.3: about", user.ulvExpMax - user.uexp)));
}

TEST(BattlePage, SettingsAreSentOnlyWhenSavedAndChanged) {
    Driver player;
    loginResting(player);
    // Opens the dialog afresh on each call, so its rows start from the saved settings and a tap
    // flips what was saved last.
    const auto edit = [&](std::initializer_list<const char*> taps) {
        player.tap("Button_battleSetting");
        for (const char* widget : taps)
            player.tap(widget);
    };
    edit({"row_equip1", "row_equip3/checkbox", "row_hp_mp_value/checkbox", "btn_save"});
    // The cancelled tap on `row_job1` must leave no trace: the last edit flips that row again and
    // sends 1, not 0.
    edit({"row_job1", "btn_cancel"});
    edit({"btn_save"});
    edit({"row_equip1", "row_job1", "btn_save"});
    // Four visits to the dialog make two requests, since the cancelled one and the one saved
    // unchanged send nothing.
    EXPECT_THAT(player.sent("setAutoSell"), ElementsAre(R"(["1,0,1,0",0,0])", R"(["0,0,1,0",1,0])"));
    EXPECT_EQ(player.server().player(player.account()).sellstar2, "0,0,1,0");

    // The server refuses this save, so the client must keep the settings it had and not the ones
    // just ticked.
    answerNext(player, "setAutoSell", "[0]");
    edit({"row_equip4", "btn_save"});
    EXPECT_EQ(player.game().user.sellstar2, "0,0,1,0");
}

// Logs in without resting, so the loop is fighting while the quick battles are asked for. Each
// block then removes one more thing that a quick battle needs.
TEST(BattlePage, QuickBattlesAreReportedDuringAFightUntilDiamondsOrUsesRunOut) {
    Driver player;
    player.set("vip", 1);
    player.set("ug", 0);
    player.login();
    player.tap("btn_battle");
    const auto quickBattle = [&] {
        player.tap("Button_quickBattle");
        player.tap("btn_yes");
    };

    // Nothing has been used yet, so the price is 0 and an account without diamonds can pay it.
    quickBattle();
    EXPECT_TRUE(player.sees("Quick Battle Report"));
    player.tap("btn_yes");
    awaitBattleEnd(player);
    expectInStepWithServer(player);

    // One use is now on record and the second costs 10, which this account lacks.
    quickBattle();
    EXPECT_TRUE(player.sees("You need more diamonds"));
    player.tap("btn_cancel");
    // Edits the server's record only. With the uses gone, the dialog speaks of the limit and of
    // the next VIP level, although diamonds are lacking too.
    player.server().edit(player.account(), [](server::Player& stored) { stored.today.pvequick = 99; });
    quickBattle();
    EXPECT_TRUE(player.sees("At VIP2"));
    player.tap("btn_cancel");

    // The client holds its own copy of the record, so it has to be loaded again before the new
    // level counts. At 15 there is no higher level to point to.
    player.set("vip", 15);
    player.game().contract<GameUI>().loadUinfo();
    quickBattle();
    EXPECT_TRUE(player.sees("Quick Battle Limit"));
    EXPECT_FALSE(player.sees("Next, at"));
}

// The scripted answer is favourable, yet a new player is still turned back with a message naming
// 35, and the page does not change.
TEST(BattlePage, TheEliteDungeonNeedsItsLevel) {
    Driver player;
    loginResting(player);
    answerNext(player, "getSysPvtOpen", "[1,1]");
    player.tap("Button_battleChat");
    EXPECT_TRUE(player.toasted("35"));
    EXPECT_EQ(player.game().screens.getCurUIName(), route::BattleUI::name);
}

TEST(BattleReport, SalesAreSplitByTheirReasonAndTheDialogGrowsWithItsLines) {
    Driver player;
    loginResting(player);
    player.game().user.sellstar2 = "1,0,0,0,1";
    // Returns the height of the frame, so that added lines can be measured against the empty
    // report.
    const auto show = [&](std::string_view json) {
        player.game().dialogs.showDialog(route::BattleReport{reportOf(json)});
        return player.widget("pnl_frame").height();
    };
    const float bare = show("{}");
    EXPECT_EQ(show(R"({"oldlv":1,"newlv":"2"})"), bare + 50);

    // The string "5" counts and -3 does not, so the pieces come to 5 + 1 = 6. All 4 + 1 = 5 sales
    // go to the full bag, even the one in the fifth place, where `sellstar2` also has a 1.
    EXPECT_EQ(show(R"({"dropequip":[0,"5",-3,0,1],"sellequip":[0,4,0,0,1]})"), bare + 110);
    EXPECT_EQ(player.text("lbl_equip"), "6");
    EXPECT_EQ(player.text("lbl_sellinfo1") + player.text("lbl_sellnum"), "As your bag was full5 sold");
    EXPECT_FALSE(player.isShown("lbl_sellnum1"));

    // The first place is ticked in `sellstar2` and the second is not, so the 2 and the 4 get a
    // line each.
    show(R"({"sellequip":[2,4]})");
    EXPECT_EQ(player.text("lbl_sellinfo1") + player.text("lbl_sellnum"), "By your battle setup2 sold");
    EXPECT_EQ(player.text("lbl_sellnum1"), "4 sold");
}

TEST(BattleReport, TheDetailsOpenWithAnUnknownMapAndSkill) {
    Driver player;
    loginResting(player);
    // 10 battles with 7 wins leave 3 lost. Map 999 and skill 987654 must not stop the dialog from
    // opening, and the known skill after them still gets its line.
    const OfflineReport report = reportOf(R"({"mapid":999,"battletime":10,"win":7,"sid":[0,987654,10101]})");
    player.game().dialogs.showDialog(route::BattleOfflineDetail{report});
    EXPECT_EQ(player.text("lbl_battle_fail"), "3");
    EXPECT_THAT(player.text("pnl_up"), HasSubstr(player.game().cfg.getSkillName(10101) + " gained 7"));
    EXPECT_EQ(player.widget("pnl_up").height(), 70);
    EXPECT_FALSE(player.isShown("pnl_equipInfo"));
}

// Stays at rest, since a running loop would earn coins of its own and spoil the exact sums below.
TEST(BattleReport, TheWrittenReportCreditsItsLootAndCountsShutChestsBestFirst) {
    Driver player;
    player.set("item:21", 2);
    loginResting(player);
    Game& game = player.game();
    const Whole gold = game.user.ucoin;
    // Only the entry with three numbers is an opened chest: it uses up one of the two items 21 and
    // yields five of item 14. The others stay shut and are counted by kind, 32 twice and 33 once.
    BattleOffline::show(game, false, reportOf(R"({"addcoin":40,"adds1":3})"),
                        {{32}, {31, 14, 5}, {33}, {32}});

    EXPECT_EQ(game.user.ucoin, gold + 40);
    EXPECT_EQ(game.model.inventory.getItemCount(21), 1);
    EXPECT_EQ(game.model.inventory.getItemCount(14), 5);
    const std::string text = player.text("sv_report");
    EXPECT_LT(text.find(game.cfg.getItemName(33) + " ×1"), text.find(game.cfg.getItemName(32) + " ×2"));
    // Needed beside the comparison above, which would also hold if item 32 were missing, because
    // `find` then returns the largest possible value.
    EXPECT_THAT(text, HasSubstr(game.cfg.getItemName(32) + " ×2"));
    EXPECT_THAT(text, HasSubstr("Not one piece"));
}

// Shows the same prize twice. The draw comes first, so the missing piece proves that showing alone
// credits nothing.
TEST(BossFall, OnlyAWinShowsAndCreditsItsPieces) {
    Driver player;
    loginResting(player);
    const BattlePrize prize =
        BattlePrize::fromLog(Value::parse(R"([1,0,0,5,6,[[1,{"eid":901,"ceid":11010}]]])"));
    player.game().dialogs.showDialog(route::BossFall{BattleResult::draw, prize});
    EXPECT_EQ(player.text("Panel_42"), "The boss fled");
    EXPECT_EQ(player.widget("Image_2").height(), 60);
    EXPECT_EQ(player.game().user.findEquip(901), nullptr);
    player.tap("Image_2");

    player.game().dialogs.showDialog(route::BossFall{BattleResult::win, prize});
    EXPECT_THAT(player.text("pnl_txt"), HasSubstr("Got [Lv.5"));
    EXPECT_NE(player.game().user.findEquip(901), nullptr);
}

} // namespace
} // namespace kestrel
