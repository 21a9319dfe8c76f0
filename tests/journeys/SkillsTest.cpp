/*
 * Checks the skill sets for idle fights, arena and bosses, and the upgrading of skills, through
 * the dialogs a player uses. The fixture enters at level 30 with six skill books and opens the
 * skill page, and its helpers pick a tab, a slot and a row there. A change is followed from the
 * tap to the command sent, the client's set, the label and the server's record. Failures are
 * produced by refusing a command, holding replies or taking the server down.
 */
#include "contracts/skills.h"
#include "contracts/equipment.h"
#include "tests/journeys/Journey.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// A warrior of level 30 has learned skills 101 to 107; his idle set holds the first six.
constexpr int heavyBlow = 10101, cleave = 10201, shieldBash = 10301, ironWill = 10701;
// The server keeps skills by number, apart from their level. The client's id joins both: 10101 is
// skill 101 at level 1, and 10102 the same skill at level 2.
constexpr int heavyBlowNumber = 101;

struct Skills : Journey {
    Skills() {
        // The books must be there before the hero enters. The member is declared further down, but
        // its initializer runs before this body.
        player.set("item:15", books);
        enterAtLevel(player, 30);
        player.tap("pnl_bar/btn_equip");
        player.tap("btn_skill");
    }

    // Needs the skill page in front. The tab picks the set, and the tap on the slot opens the
    // chooser, whose row may have to be scrolled into view.
    void choose(const std::string& tab, int slot, int sid) {
        player.tap(tab);
        player.tap(fmt::format("skill_{}", slot));
        const std::string row = fmt::format("row_skill_{}", sid);
        scrollTo(row);
        player.tap(row + "/btn_change");
    }
    void scrollTo(const std::string& row) {
        // The two dialogs name their lists differently, so the open one decides which is scrolled.
        auto& list = dynamic_cast<ListView&>(
            player.widget(game().dialogs.isShowing("SkillNew") ? "list" : "equip_list"));
        // Goes one step past the range so that the end of the list is covered: a range of 250 is
        // tried at 0, 100, 200 and 300. A row that never shows raises no error here; the caller's
        // next tap or check has to notice.
        for (float distance = 0; !player.isShown(row) && distance < list.range() + rowStep;
             distance += rowStep) {
            list.scrollTo(distance);
            player.settle();
        }
    }
    void removeFrom(const std::string& tab, int slot) {
        player.tap(tab);
        player.tap(fmt::format("skill_{}", slot));
        player.tap("btn_remove");
        player.wait(0.5);
    }
    // Needs the upgrade dialog open with no run going.
    void startRun() {
        player.tap("btn_byup");
        player.tap("btn_yes");
    }

    static constexpr float rowStep = 100;
    Whole books = 6;
};

TEST_F(Skills, EachSetTakesReplacesAndLosesSkillsAsTheServerStoresThem) {
    choose("btn_skill_3", 1, shieldBash);
    EXPECT_EQ(player.sent("setPvpSkill").back(), R"(["10301"])");
    EXPECT_TRUE(player.toasted("Skills saved"));
    EXPECT_EQ(player.text("skill_1/lbl_skill"), "Lv.1 Shield Bash");

    choose("btn_skill_2", 2, ironWill);
    // The whole set is sent, not just the change: 10701 takes the second place from 10201.
    EXPECT_EQ(player.sent("setSkill").back(), R"(["10101,10701,10301,10401,10501,10601"])");
    EXPECT_EQ(player.text("skill_2/lbl_skill"), "Lv.1 Iron Will");

    choose("btn_skill_4", 3, heavyBlow);
    // Slot 6 is picked while the set holds one skill, so Cleave lands in second place rather than
    // sixth.
    choose("btn_skill_4", 6, cleave);
    EXPECT_EQ(user().userPvbSkill, (SkillSet{heavyBlow, cleave})) << "an empty slot fills the first gap";
    // Removing the first skill moves Cleave up, so no gap is left at the front.
    removeFrom("btn_skill_4", 1);
    EXPECT_EQ(player.sent("setPvbSkill").back(), R"(["10201"])");
    EXPECT_EQ(player.text("skill_1/lbl_skill"), "Lv.1 Cleave");
    EXPECT_EQ(player.text("skill_2/lbl_skill"), "");

    const server::Player hero = stored();
    // The server's sets hold numbers without levels, so 10301 is found as 103.
    EXPECT_EQ(hero.arenaSkills, (std::vector<int>{103}));
    EXPECT_EQ(hero.idleSkills, (std::vector<int>{101, 107, 103, 104, 105, 106}));
    EXPECT_EQ(hero.bossSkills, (std::vector<int>{102}));
}

TEST_F(Skills, TheChooserListsEveryOtherSkillAndMarksThoseNotYetOpen) {
    player.tap("skill_2");
    EXPECT_TRUE(player.isShown("pnl_head/row_skill_10201/img_cur"));
    EXPECT_FALSE(player.isShown("equip_list/row_skill_10201")) << "the slot's own skill";
    EXPECT_TRUE(player.isShown("equip_list/row_skill_10101")) << "a skill of another slot";
    // Skill 108 opens at level 35 and the hero is at 30. The chooser still offers it with its
    // button, while the skill list below shows a lock and no upgrade.
    scrollTo("row_skill_10801");
    EXPECT_EQ(player.text("row_skill_10801/lbl_cost"), "Opens at hero Lv.35");
    EXPECT_TRUE(player.isShown("row_skill_10801/btn_change"));
    player.tap("btn_close_1");

    player.tap("btn_skill_1");
    EXPECT_EQ(player.text("row_skill_10101/lbl_name"), "Lv.1 Heavy Blow");
    EXPECT_EQ(player.text("row_skill_10101/lbl_cost"), "MP cost: 20");
    scrollTo("row_skill_10801");
    EXPECT_TRUE(player.isShown("row_skill_10801/img_lock"));
    EXPECT_FALSE(player.isShown("row_skill_10801/btn_up"));
}

TEST_F(Skills, ARefusedOrLostChangeLeavesTheSetAsItWas) {
    const SkillSet before = user().userSkill;
    const std::string shown = player.text("skill_2/lbl_skill");

    // Heavy Blow already sits in slot 1, and a set takes a skill only once.
    choose("btn_skill_2", 2, heavyBlow);
    EXPECT_TRUE(player.toasted("only once"));
    EXPECT_EQ(user().userSkill, before);
    EXPECT_EQ(player.text("skill_2/lbl_skill"), shown);

    player.server().goDown();
    choose("btn_skill_2", 2, ironWill);
    // Brought back before the checks, so that what the server has stored can be compared too.
    player.server().comeBack();
    EXPECT_TRUE(game().alerts.isShowing());
    game().alerts.closeAlert();
    EXPECT_EQ(user().userSkill, before);
    EXPECT_EQ(player.text("skill_2/lbl_skill"), shown);
    EXPECT_EQ(stored().idleSkills, (std::vector<int>{101, 102, 103, 104, 105, 106}));
}

TEST_F(Skills, AnAutomaticRunLevelsASkillInEverySetAndStops) {
    // Puts the skill into the other two sets as well, since one upgrade has to change its id in
    // all three.
    choose("btn_skill_3", 1, heavyBlow);
    choose("btn_skill_4", 1, heavyBlow);
    player.tap("skill_1");
    player.tap("btn_up");
    EXPECT_EQ(player.text("lbl_exp"), "0/100");

    startRun();
    player.wait(5);
    // Four attempts fill the bar, and the run ends by itself at the new level with two of the six
    // books unspent. That is no interruption, so the toast about stopping must not appear.
    EXPECT_THAT(player.sent("upskilllv"), SizeIs(4));
    EXPECT_TRUE(player.toasted("Level up!"));
    EXPECT_FALSE(player.toasted("Auto upgrade stopped"));
    EXPECT_EQ(player.text("lbl_skill"), "LV.2 Heavy Blow");
    EXPECT_EQ(player.text("lbl_exp"), "0/801");
    EXPECT_EQ(player.text("btn_byup"), "Auto Upgrade");
    EXPECT_THAT(player.text("pnl_book"), HasSubstr("Skill books left: 2"));
    // The level is the last part of the id, so 10101 becomes 10102.
    const int levelTwo = heavyBlow + 1;
    for (const SkillSet* set : {&user().userSkill, &user().userPvpSkill, &user().userPvbSkill})
        EXPECT_EQ(set->front(), levelTwo);
    EXPECT_EQ(player.text("skill_1/lbl_skill"), "Lv.2 Heavy Blow") << "the boss tab, drawn behind";

    player.tap("btn_close");
    EXPECT_THAT(player.sent("getskill"), SizeIs(2));
    EXPECT_EQ(stored().skills.at(heavyBlowNumber).level, 2);
    expectInStepWithServer(player);
}

TEST_F(Skills, ARunEndsForGoodAtARefusalOrALostAttempt) {
    player.tap("skill_1");
    player.tap("btn_up");
    // The server goes down before the first attempt, which is therefore lost. The run must not
    // pick up again when the server is back.
    player.server().goDown();
    startRun();
    player.wait(1);
    player.server().comeBack();
    game().alerts.closeAlert();
    player.wait(3);
    EXPECT_EQ(player.text("btn_byup"), "Auto Upgrade");
    EXPECT_THAT(player.sent("upskilllv"), SizeIs(1)) << "the lost attempt only";

    player.server().holdReplies();
    player.setAwaitsReplies(false);
    startRun();
    // Time for several steps, yet just one more attempt goes out, because its answer is still held
    // back.
    player.wait(2);
    EXPECT_THAT(player.sent("upskilllv"), SizeIs(2)) << "a step waits for the last one's answer";
    // Must come before the replies are released, while the attempt still has no answer.
    refuseNext(player, "upskilllv"); // the attempt that waits
    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.wait(2);
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_TRUE(player.toasted("Auto upgrade stopped"));
    EXPECT_EQ(player.text("btn_byup"), "Auto Upgrade");
    EXPECT_THAT(player.sent("upskilllv"), SizeIs(2));
    // Neither the lost attempt nor the refused one may cost a book, so all six remain.
    EXPECT_THAT(player.text("pnl_book"), HasSubstr(fmt::format("Skill books left: {}", books)));
    expectInStepWithServer(player);
}

TEST_F(Skills, ASkillBooksCardLeadsToTheUpgrade) {
    // Walks from the bag to the book's card and on to the row of Heavy Blow, where the upgrade
    // starts.
    tapAll({"pnl_bar/btn_bag", "btn_item", "cell_item_15", "btn_use", "row_skill_10101/btn_up"});
    // Four single upgrades do what the automatic run does in four steps: level 2, with 6 - 4 = 2
    // books left.
    for (int book = 1; book <= 4; ++book)
        player.tap("btn_up");
    EXPECT_TRUE(player.toasted("Level up!"));
    EXPECT_EQ(user().userSkill.front(), heavyBlow + 1);
    EXPECT_THAT(player.text("pnl_book"), HasSubstr(fmt::format("Skill books left: {}", books - 4)));
    tapAll({"btn_close", "btn_close", "pnl_bar/btn_equip", "btn_skill"});
    EXPECT_EQ(player.text("skill_1/lbl_skill"), "Lv.2 Heavy Blow");
    expectInStepWithServer(player);
}

TEST_F(Skills, TheArenaSetIsOrderedFromTheIdleSetAndReset) {
    // Opened directly instead of through the arena. No arena set has been saved yet, so the slots
    // show the idle set.
    game().dialogs.showDialog(route::SkillPvp{});
    player.settle();
    EXPECT_EQ(player.text("slot_4/lbl_cost"), "Opens at hero Lv.35");
    EXPECT_FALSE(player.isShown("slot_1/btn_move"));
    // Moves Cleave one place up, past Heavy Blow. All six skills are sent, so this first move
    // turns the borrowed idle order into an arena set of its own.
    player.tap("slot_2/btn_move");
    EXPECT_EQ(player.sent("setPvpSkill").back(), R"(["10201,10101,10301,10401,10501,10601"])");
    EXPECT_EQ(player.text("slot_1/lbl_name"), "Cleave");
    EXPECT_EQ(stored().arenaSkills, (std::vector<int>{102, 101, 103, 104, 105, 106}));

    player.tap("btn_reset");
    // A lone 0 stands for no set. The client's set becomes empty, and the idle order, with Heavy
    // Blow first, is shown again.
    EXPECT_EQ(player.sent("setPvpSkill").back(), R"(["0"])");
    EXPECT_TRUE(player.toasted("Saved"));
    EXPECT_THAT(user().userPvpSkill, IsEmpty());
    EXPECT_EQ(player.text("slot_1/lbl_name"), "Heavy Blow") << "the idle set stands in";
}

} // namespace
} // namespace kestrel
