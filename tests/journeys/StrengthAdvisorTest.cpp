/*
 * Drives the advisor dialog as a player would and checks which headings it lists and where their
 * buttons lead. Each entry of the arrangements table sets a bag, a level and perhaps a worn sword
 * before the player enters the game, and the whole list is then compared. The Advisor fixture
 * instead prepares one player and follows single rows by their headings. Rows are addressed by the
 * number after the # in a widget's name, counted from 1.
 */
#include "contracts/guide.h"
#include "contracts/mining.h"
#include "contracts/mount.h"
#include "contracts/shop.h"
#include "engine/widgets/Label.h"
#include "tests/journeys/Dressing.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

using namespace dressing;

// The count goes on until a number isn't shown, so the result is in the dialog's order and is
// empty when it has no rows.
std::vector<std::string> headings(Driver& player) {
    std::vector<std::string> heads;
    for (int shown = 1; player.isShown(fmt::format("lbl_head#{}", shown)); ++shown)
        heads.push_back(player.text(fmt::format("lbl_head#{}", shown)));
    return heads;
}

void openAdvisor(Driver& player) {
    player.game().dialogs.showDialog(route::HelperUp{});
    player.settle();
}

struct Arrangement {
    std::string name;
    int level = 30;
    // Item id and count. At level 30, 10 artifact fragments, 20 medal fragments and 2 equal gems
    // open a row each, while 9, 19 and 1 open none, so two of the arrangements pin these
    // thresholds from both sides.
    std::vector<std::pair<int, Whole>> items;
    bool wearsPlainSword = false;
    // Order matters: a missing, extra or misplaced heading fails the case.
    std::vector<std::string> heads;
};

// A beginner's mount is below its fifth stage, and the shop is always worth a look.
const Arrangement arrangements[] = {
    {.name = "nothing", .heads = {"Mount Advancement", "Buy Equipment"}},
    {.name = "fragmentsAndGems",
     .items = {{ItemId::artifactFragment, 10}, {ItemId::medalFragment, 20}, {ItemId::gem(1, 1), 2}},
     .heads = {"Compose an Artifact", "Mount Advancement", "Compose an Aura", "Upgrade Gems",
               "Buy Equipment"}},
    {.name = "tooFewOfEach",
     .items = {{ItemId::artifactFragment, 9}, {ItemId::medalFragment, 19}, {ItemId::gem(1, 1), 1}},
     .heads = {"Mount Advancement", "Buy Equipment"}},
    {.name = "aGemAndABarePiece",
     .items = {{ItemId::gem(2, 1), 1}},
     .wearsPlainSword = true,
     .heads = {"Mount Advancement", "Embed Gems", "Buy Equipment"}},
    {.name = "oreBelowTheMiningLevel",
     .level = 29,
     .items = {{ItemId::ore, 60}},
     .wearsPlainSword = true,
     .heads = {"Mount Advancement", "Buy Equipment"}},
    {.name = "medalTokensBelowTheMedalsLevel",
     .level = 14,
     .items = {{ItemId::medalToken, 1}},
     .heads = {"Mount Advancement", "Buy Equipment"}},
};

struct AdvisorLists : Journey, testing::WithParamInterface<Arrangement> {};

TEST_P(AdvisorLists, TheWaysThatThePlayersOwnBagGearAndMountOpen) {
    const Arrangement& arranged = GetParam();
    for (const auto& [item, count] : arranged.items)
        player.set(fmt::format("item:{}", item), count);
    if (arranged.wearsPlainSword)
        give(player, sword(20, Quality::white), putOn);
    enterAtLevel(player, arranged.level);
    openAdvisor(player);
    EXPECT_EQ(headings(player), arranged.heads);
    expectInStepWithServer(player);
}

INSTANTIATE_TEST_SUITE_P(Advisor, AdvisorLists, testing::ValuesIn(arrangements),
                         [](const testing::TestParamInfo<Arrangement>& info) { return info.param.name; });

struct Advisor : Journey {
    Advisor() {
        player.set("item:56", 80);
        give(player, sword(20, Quality::white), putOn);
        enterAtLevel(player, 30);
    }
    // Opens the advisor afresh on each call, since a followed row closes it. The button belongs to
    // the row, two parents above the heading, so the search for btn_go starts there and doesn't
    // pick another row's button. A heading that isn't listed fails the test, but the caller still
    // runs on.
    void follow(std::string_view heading) {
        openAdvisor(player);
        for (int shown = 1; player.isShown(fmt::format("lbl_head#{}", shown)); ++shown)
            if (player.text(fmt::format("lbl_head#{}", shown)) == heading)
                return player.tap(
                    player.widget(fmt::format("lbl_head#{}", shown)).parent()->parent()->get<Node>("btn_go"));
        FAIL() << "No row " << heading;
    }
};

TEST_F(Advisor, EachRowClosesTheAdvisorAndLeadsToItsPlace) {
    follow("Embed Gems");
    EXPECT_FALSE(game().dialogs.isShowing(route::HelperUp::name));
    EXPECT_EQ(game().screens.getCurUIName(), route::MiningUI::name);

    follow("Mount Advancement");
    EXPECT_TRUE(game().dialogs.isShowing(route::PetUpgrade::name));
    game().dialogs.closeDialog(route::PetUpgrade::name);

    follow("Buy Equipment");
    EXPECT_EQ(game().screens.getCurUIName(), route::ShopUI::name);
    expectInStepWithServer(player);
}

TEST_F(Advisor, ARefusedOrLostShopLeavesTheAdvisorClosedAndTheScreenAsItWas) {
    // Each attempt presses through follow, so the advisor is open again before the request and its
    // absence afterwards is a result of that press.
    expectRefusedThenLostChangeNothing(
        {.command = "getShopnew", .press = [this] { follow("Buy Equipment"); }}, [this] {
            EXPECT_FALSE(game().dialogs.isShowing(route::HelperUp::name));
            EXPECT_NE(game().screens.getCurUIName(), route::ShopUI::name);
        });
}

} // namespace
} // namespace kestrel
