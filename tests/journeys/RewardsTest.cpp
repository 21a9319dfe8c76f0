/*
 * Tests how rewards are named, drawn in slots and strips, written into a report and marked as
 * claimable. The drawing tests share one slot, built by the fixture and placed on the scene under
 * a name, so that its texts can be read through the driver and its pictures through the node tree.
 * Ids that no table knows run through most of the tests, because a reward must then show its id
 * instead of failing.
 */
#include "ui/Rewards.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/WidgetSearch.h"
#include "ui/ReportText.h"
#include "ui/SlotPainters.h"

namespace kestrel {
namespace {

using namespace UICommon;

// A template that must exist in the equipment table: the tests read its row to build the expected
// texts.
constexpr int knownTemplate = 11010;
constexpr int unknownItem = 987654;
// The frames of a slot by its quality.
constexpr auto greenFrame = "res/ui/images/img_37.png";
constexpr auto purpleFrame = "res/ui/images/img_39.png";

// A piece as a reward carries its own record, from which its name, frame and sockets are taken;
// the count is always 1.
RewardEntry preview(int ceid, int star, int sock = 0, int advp = 0) {
    return {ItemId::equipment, 1, EquipRecord{.ceid = ceid, .star = star, .advp = advp, .sock = sock}};
}

class Rewards : public Journey {
protected:
    // Logs in before the slot is added to the scene. The slot is held by the fixture as well as by
    // the scene, so a test can also use it as the template of a list's rows.
    Rewards() : cfg(game().cfg) {
        player.login();
        slot = std::make_shared<Image>(game().stage.scene().assets(), qualityFrame(0));
        slot->setSize({104, 104});
        slot->setName("reward_slot");
        // The child named "item" gives the slot a place for the reward's picture inside its frame.
        slot->add<Image>().setName("item");
        game().stage.scene().addChild(slot, ZORDER::DIALOG);
    }

    // What the slot shows: its texts, and the pictures inside it.
    std::string textShown() { return player.text("reward_slot"); }
    // Leaves out the slot's own picture, which is the quality frame. Being a set, it tells which
    // pictures are shown and not how often.
    std::set<std::string> picturesInside() {
        std::set<std::string> pictures;
        for (const Node* node : shownNodes(*slot))
            if (const auto* picture = dynamic_cast<const Image*>(node); picture && picture != slot.get())
                pictures.insert(picture->picture());
        return pictures;
    }

    const ConfigData& cfg;
    std::shared_ptr<Image> slot;
};

TEST_F(Rewards, AreNamedByLevelSocketsQualityAndSlotOrByTheirIdWhenNoTableKnowsThem) {
    // The level and slot name are taken from the table, so the expected names follow a change of
    // its data.
    const EquipRow& row = cfg.cfg_equip.at(knownTemplate);
    const std::string slotName = ConfigData::cfg_equip_slot[row.etype];
    const std::string level = std::to_string(shownEquipLevel(row.lv));
    // An unknown id stands alone, without count or quality. An advp of 1014 replaces the quality
    // in the name: the piece is blue, but reads "Twin Artifact".
    const std::vector<std::pair<RewardEntry, std::string>> cases{
        {{ItemId::gold, 500}, "Gold ×500"},
        {{unknownItem, 3}, "987654"},
        {preview(knownTemplate, Quality::orange), "Lv." + level + " Orange " + slotName},
        {preview(knownTemplate, Quality::blue, 2), "Lv." + level + " 2-socket Blue " + slotName},
        {preview(knownTemplate, Quality::blue, 0, 1014), "Lv." + level + " Twin Artifact " + slotName},
        {preview(424242, Quality::orange), "424242"},
    };
    for (const auto& [reward, name] : cases)
        EXPECT_EQ(rewardName(cfg, reward), name);
}

TEST_F(Rewards, ASlotShowsThePieceOrTheItemAndAnUnknownIdInsteadOfAPicture) {
    constexpr auto emptySocket = "res/ui/icon/icon_28.png";
    setRewardImg(cfg, *slot, preview(knownTemplate, Quality::purple, 2));
    EXPECT_EQ(slot->picture(), purpleFrame);
    EXPECT_THAT(picturesInside(), Contains(emptySocket));
    EXPECT_EQ(textShown(), fmt::format("Lv.{}", shownEquipLevel(cfg.cfg_equip.at(knownTemplate).lv)))
        << "the level, and no id";

    // The same slot is painted again and again, so each call must also remove the level, sockets
    // and texts of the reward before it.
    setRewardImg(cfg, *slot, {unknownItem, 3});
    EXPECT_EQ(textShown(), "×3 987654") << "the count and the id, and no name";
    EXPECT_THAT(picturesInside(), Not(Contains(emptySocket))) << "nothing of the piece before";

    setRewardImg(cfg, *slot, preview(424242, Quality::orange));
    EXPECT_EQ(textShown(), "424242") << "a template that no table knows";

    setRewardImg(cfg, *slot, {ItemId::diamonds, 50});
    EXPECT_EQ(textShown(), "×50 Diamonds");
}

TEST_F(Rewards, AStripHasASlotForEachReward) {
    auto strip = std::make_shared<ListView>(game().stage.scene().assets(), ScrollView::Direction::horizontal,
                                            ListView::Spacing{});
    strip->setSize({600, 120});
    strip->setRowTemplate(slot);
    strip->setName("reward_strip");
    game().stage.scene().addChild(strip, ZORDER::DIALOG);
    showRewards(cfg, *strip, {{ItemId::gold, 5}, preview(knownTemplate, Quality::green), {unknownItem, 1}});
    // An assertion that stops the test, because the next line reaches for the second row.
    ASSERT_EQ(strip->rowCount(), 3);
    EXPECT_EQ(dynamic_cast<Image&>(strip->row(1)).picture(), greenFrame);
    EXPECT_THAT(player.text("reward_strip"), HasSubstr("987654"));
}

// An entry without an item or a count is left out, but the colours still count it.
TEST_F(Rewards, ARankWritesItsCaptionAndEachRewardInTheColourOfItsPlace) {
    constexpr Rgb grey{128, 128, 128}, orange{255, 140, 0}, purple{160, 32, 240};
    ReportText text;
    // The first entry has a count of 0 and the third no item, so neither is written. The gold of 0
    // still uses up the first place, and so the diamonds come out in the later colour instead of
    // orange.
    addRankAwards(text, cfg, {{ItemId::gold, 0}, {ItemId::diamonds, 20}, {0, 5}, {ItemId::gold, 900}},
                  {.caption = "排名奖励:", .captionColor = grey, .firstColor = orange, .laterColor = purple});
    std::vector<std::pair<std::string, Rgb>> shown;
    for (const RichTextElement& run : text.runs)
        shown.emplace_back(run.text, run.color);
    EXPECT_THAT(shown, ElementsAre(std::pair{std::string("Reward:"), grey},
                                   std::pair{std::string(" Diamonds ×20"), purple},
                                   std::pair{std::string(" Gold ×900"), purple}));

    text.runs.clear();
    // With nothing before it, a valid first entry does get the first colour.
    addRankAwards(text, cfg, {{ItemId::gold, 900}}, {"排名奖励:", grey, orange, purple});
    ASSERT_THAT(text.runs, SizeIs(2));
    EXPECT_EQ(text.runs[1].color, orange);
}

TEST_F(Rewards, OnlyAClaimableRewardCanBePressedAndCarriesTheMark) {
    Button button(game().stage.scene().assets(), "res/ui/theme/button-green.png");
    // One button passes through all three states, so the last step also shows that the mark and
    // the enabled state of "Claim" are taken back.
    for (const auto& [state, title] : {std::pair{ClaimState::notReached, "Not yet"},
                                       {ClaimState::claimable, "Claim"},
                                       {ClaimState::claimed, "Claimed"}}) {
        setClaimState(button, state);
        EXPECT_EQ(button.title().shownText(), title);
        EXPECT_EQ(button.enabled(), state == ClaimState::claimable);
        EXPECT_EQ(hasGuideMark(&button), state == ClaimState::claimable);
    }
}

} // namespace
} // namespace kestrel
