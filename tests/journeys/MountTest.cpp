/*
 * Drives the mount's advancement, by single attempts and by automatic runs, and checks the screen,
 * the stones, the diamonds and the server's record. The fixture gives the account its stones and
 * diamonds before the hero enters; open() then puts the mount at a chosen stage and taps through
 * to the advancement. A run repeats upHorse requests, one answer at a time, until the stage
 * changes, an attempt fails or the player stops it. The argument of upHorse tells whether diamonds
 * may pay for missing stones: [0] for no, [1] for yes.
 */
#include "contracts/equipment.h"
#include "engine/widgets/CheckBox.h"
#include "model/Model.h"
#include "tests/journeys/Journey.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr Whole stonesAtStart = 40, diamondsAtStart = 1000;

struct Stable : Journey {
    Stable() {
        player.set("item:14", stonesAtStart);
        player.set("ug", diamondsAtStart);
        enterAtLevel(player, 20);
    }

    // Sets the stones in two places, on the server and in the client's inventory. The client is
    // already logged in with 40, so changing one side alone would leave the two out of step.
    void open(int stage, int star = 0, Whole stones = stonesAtStart) {
        player.server().edit(player.account(), [=](server::Player& rider) {
            rider.mountStage = stage;
            rider.mountStar = star;
            rider.riding = true;
            rider.items[ItemId::mountStone] = stones;
        });
        game().model.inventory.setItemCount(ItemId::mountStone, stones);
        player.tap("pnl_bar/btn_equip");
        player.tap("btn_horse");
        // Opens the advancement from the mount's screen. Inside the advancement a button of the
        // same name makes a single attempt, which is what the tests tap later.
        player.tap("btn_upgrade");
    }

    // The run starts after its question is answered with yes. To stop it, the same button is
    // tapped once, without a question.
    void startRun() {
        player.tap("btn_auto_upgrade");
        player.tap("btn_yes");
    }

    bool running() { return player.text("lbl_StartOrStop") == "Stop"; }

    // The textures that the hero's figure on the character screen draws, the mount's among them.
    std::vector<const Texture*> figureTextures() {
        // Walks the figure's widgets depth first, parent before children, and keeps addresses of
        // textures. Two results are equal when the same textures are drawn in the same order, so
        // another mount makes them differ.
        std::vector<const Texture*> textures;
        collectTextures(player.widget("Panel_66"), textures);
        return textures;
    }
    static void collectTextures(const Node& node, std::vector<const Texture*>& textures) {
        if (const auto* image = dynamic_cast<const Image*>(&node))
            textures.push_back(image->frame().texture.get());
        for (const NodePtr& child : node.children())
            collectTextures(*child, textures);
    }
};

TEST_F(Stable, ARunAdvancesUntilTheStageChangesAndTheHeroRidesTheNewMount) {
    open(2);
    EXPECT_EQ(player.text("lbl_pet_name"), "Stage 2 Crag Ram");
    EXPECT_EQ(player.text("lbl_pills"), "40/2");
    // The purchase box starts unticked, which is why the requests of this run carry [0].
    EXPECT_FALSE(dynamic_cast<CheckBox&>(player.widget("chkbx")).checked());
    const Whole power = user().zhanli;
    const std::vector<const Texture*> ramRider = figureTextures();

    startRun();
    EXPECT_TRUE(running());
    player.waitUntil([this] { return user().userHorse.hlv == 3; }, "the next stage");
    // Time for a further attempt to show up, had the run not ended with the new stage. It would
    // spoil the counts below.
    player.wait(3);

    const std::vector<std::string> sent = player.sent("upHorse");
    // Each also accepts an empty list; the toast count below rules that out, since no requests
    // would make it expect -1.
    EXPECT_THAT(sent, testing::Each(std::string("[0]")));
    EXPECT_EQ(stored().mountStage, 3);
    EXPECT_FALSE(running());
    EXPECT_EQ(player.text("lbl_pet_name"), "Stage 3 Forest Stag");
    EXPECT_EQ(player.widget("pnl_star").children().size(), 1U);
    EXPECT_TRUE(player.toasted("Advanced! Your mount is now a Stage 3 Forest Stag"));
    // The last attempt advances the mount and the ones before it raise the blessing: five requests
    // give four of these toasts.
    EXPECT_EQ(std::ranges::count(player.toasts(), std::string("Blessing raised")), std::ssize(sent) - 1);
    EXPECT_GT(user().zhanli, power);
    // The sign is part of the text, so a gain of 120 reads "Power +120".
    EXPECT_TRUE(player.toasted(fmt::format("Power {:+}", user().zhanli - power)));
    // An attempt at stage 2 costs two stones, as the 40/2 label says: five requests leave 30.
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::mountStone), stonesAtStart - 2 * std::ssize(sent));
    expectInStepWithServer(player);

    player.tap("btn_close");
    EXPECT_NE(figureTextures(), ramRider) << "the hero rides the stag now";
}

TEST_F(Stable, ARunWithTooFewStonesAndNoPurchaseStopsAtOnce) {
    // One stone is too few for an attempt at stage 3, and the label turns red to say so.
    open(3, 0, 1);
    EXPECT_EQ(player.widget("lbl_pills").color(), UICommon::Red);
    startRun();
    player.wait(3);
    EXPECT_TRUE(player.toasted("Not enough advancement stones"));
    EXPECT_FALSE(running());
    // The run does send its first attempt and stops on the answer, unlike the single attempt in
    // the next test, which asks the player before sending.
    EXPECT_THAT(player.sent("upHorse"), ElementsAre("[0]"));
    expectInStepWithServer(player);
}

TEST_F(Stable, AShortSingleAttemptAsksForTheDiamondsFirst) {
    open(3, 0, 1);
    player.tap("btn_upgrade");
    EXPECT_TRUE(player.sees("You are short of advancement stones. Buy them for 100 diamonds?"));
    player.tap("btn_cancel");
    EXPECT_THAT(player.sent("upHorse"), IsEmpty());

    player.tap("btn_upgrade");
    player.tap("btn_yes");
    EXPECT_THAT(player.sent("upHorse"), ElementsAre("[1]"));
    // The 100 diamonds cover what is missing, and the one stone held is spent as well, so the
    // count below falls to 0.
    EXPECT_EQ(user().ug, diamondsAtStart - 100);
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::mountStone), 0);
    EXPECT_TRUE(player.toasted("Blessing raised"));
    EXPECT_EQ(player.text("lbl_rate"), fmt::format("{}/150", user().userHorse.uluck));
    expectInStepWithServer(player);
}

TEST_F(Stable, ARefusalOrALostConnectionStopsTheRunAndChangesNothing) {
    open(4);
    const MountRecord before = user().userHorse;
    // Queued before the run starts, so that its first attempt meets the refusal.
    refuseNext(player, "upHorse");
    startRun();
    player.wait(2);
    EXPECT_TRUE(player.toasted(refusal));
    EXPECT_FALSE(running());
    EXPECT_THAT(player.sent("upHorse"), SizeIs(1));

    player.server().goDown();
    startRun();
    player.wait(2);
    player.server().comeBack();
    game().alerts.closeAlert();
    // A second wait, with the server back and the alert closed, shows that the run does not resume
    // by itself. The count of two below is one request for each of the two runs.
    player.wait(2);
    EXPECT_FALSE(running());
    EXPECT_THAT(player.sent("upHorse"), SizeIs(2));
    EXPECT_EQ(user().userHorse.uluck, before.uluck);
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::mountStone), stonesAtStart);
    expectInStepWithServer(player);
}

TEST_F(Stable, ARunWaitsForEachAnswerBeforeTheNextAttempt) {
    open(5);
    startRun();
    player.server().holdReplies();
    // The driver is told not to await replies while they are held back, and told to await them
    // again once they are released.
    player.setAwaitsReplies(false);
    player.wait(3);
    EXPECT_THAT(player.sent("upHorse"), SizeIs(1));
    player.server().releaseReplies();
    player.setAwaitsReplies(true);
    player.settle();
    // Ends the run, which has gone on since the replies were released, so that the comparison with
    // the server finds nothing under way.
    player.tap("btn_auto_upgrade");
    EXPECT_FALSE(running());
    expectInStepWithServer(player);
}

TEST_F(Stable, TheCardOfTheStonesOpensTheAdvancement) {
    // The mount is left at its starting stage here, where an attempt costs one stone: hence 40/1
    // rather than the 40/2 of stage 2.
    player.tap("btn_bag");
    tapAll({"btn_item", "cell_item_14", "btn_use"});
    EXPECT_TRUE(game().dialogs.isShowing("PetUpgrade"));
    EXPECT_EQ(player.text("lbl_pills"), "40/1");
}

TEST_F(Stable, RepliesAreAppliedAsTheySayAndAStageWithoutARowShowsBlank) {
    open(3);
    // Scripted replies do not change the server's record, so this test checks the client alone and
    // ends without a comparison. Here one stone is returned and three are spent: 40 + 1 - 3 = 38.
    answerNext(player, "upHorse", R"([1, 1, 3, "26|900", 0, 3, 1, 1])");
    player.tap("btn_upgrade");
    EXPECT_TRUE(player.toasted("Your mount gained a star"));
    EXPECT_TRUE(player.toasted("Advancement stones returned ×1"));
    EXPECT_EQ(player.text("floatText"), "Spent 3 advancement stones");
    EXPECT_EQ(game().model.inventory.getItemCount(ItemId::mountStone), stonesAtStart + 1 - 3);

    answerNext(player, "upHorse", R"([1, 2, 40, 150, 0, 1])");
    player.tap("btn_upgrade");
    EXPECT_TRUE(player.sees("Spent 150 diamonds"));
    EXPECT_EQ(user().ug, diamondsAtStart - 150);
    EXPECT_EQ(player.text("lbl_rate"), "40/150");

    // Stage 77 has no row in the tables. The screen shows an empty name and a zero, and no error
    // may be logged.
    answerNext(player, "upHorse", R"([1, 1, 77, "", 0, 3, 99, 0])");
    player.tap("btn_upgrade");
    EXPECT_EQ(player.text("lbl_pet_name"), "");
    EXPECT_EQ(player.text("lbl_26"), "0");
    EXPECT_THAT(player.errors(), IsEmpty());
}

} // namespace
} // namespace kestrel
