/*
 * Fights the world boss through the interface and checks what the page shows afterwards. The first
 * two tests set up a champion before logging in, at level 35 for a new best and at 100 for a kill.
 * The last one feeds the page prepared replies to cover grades at and beyond the ends of the list.
 */
#include "contracts/battle.h"
#include "model/User.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/BossFights.h"

namespace kestrel {
namespace {

TEST(WorldBoss, ANewBestIsFoundInTheRanking) {
    Driver player;
    setUpChampion(player, 35);
    player.login();
    openWorldBoss(player);
    EXPECT_EQ(player.text("lbl_historyharm"), "0");

    player.tap("btn_challenge");
    EXPECT_FALSE(player.isShown("btn_rank"));
    watchFight(player);
    EXPECT_TRUE(player.toasted("A new personal best"));
    const std::string best = player.text("lbl_historyharm");
    const int place = std::stoi(player.text("lbl_myrank"));

    player.tap("btn_rank");
    // Places count from 1 and rows from 0, so place 1 is found in row 0. The cast throws if the
    // widget is not a list.
    Node& row = dynamic_cast<ListView&>(player.widget("pvp_rank_list")).row(place - 1);
    EXPECT_THAT(row.get("pnl_info1").shownText(), HasSubstr(player.game().user.uname));
    EXPECT_THAT(row.get("pnl_info1").shownText(), HasSubstr("Damage: " + best));
}

TEST(WorldBoss, AKillBringsTheNextGradeAndCanBeReplayed) {
    Driver player;
    setUpChampion(player, 100);
    player.login();
    openWorldBoss(player);
    player.tap("btn_challenge");
    watchFight(player);
    EXPECT_TRUE(player.toasted("You have slain Demon King I!"));
    EXPECT_EQ(player.text("lbl_bossName"), "Demon King II");

    player.tap("btn_hero");
    player.tap("btn_replay");
    // The button disappears while the replay runs, which shows that the tap started it.
    EXPECT_FALSE(player.isShown("btn_replay"));
    watchFight(player);
    EXPECT_THAT(player.text("pnl_info1"), HasSubstr("slew Demon King I,"));
}

TEST(WorldBoss, GradesBeyondTheListHaveNoName) {
    const std::pair<int, const char*> grades[] = {{0, ""}, {10, "Demon King X"}, {11, "All have been slain"}};
    Driver player;
    player.login();
    for (const auto& [grade, name] : grades) {
        player.server().answerNext("getMyBossInfo",
                                   fmt::format(R"([1, [1, {{}}, {{"id": {}, "lv": 90}}]])", grade));
        openWorldBoss(player);
        EXPECT_EQ(player.text("lbl_bossName"), name);
        // Grade 11 hides the level even though the reply says 90.
        EXPECT_EQ(player.text("lbl_bosslv"), grade > 10 ? "??????" : "90");
    }
}

} // namespace
} // namespace kestrel
