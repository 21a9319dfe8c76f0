#include "ui/Rewards.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "tests/journeys/Journey.h"
#include "ui/SlotPainters.h"

namespace kestrel {
namespace {

using namespace UICommon;

constexpr int knownTemplate = 11010;
constexpr int unknownItem = 987654;

RewardEntry preview(int ceid, int star, int sock = 0, int advp = 0) {
    return {ItemId::equipment, 1, EquipRecord{.ceid = ceid, .star = star, .advp = advp, .sock = sock}};
}

class Rewards : public testing::Test {
protected:
    Rewards() : cfg(player.game().cfg) {
        player.login();
        slot = std::make_shared<Image>(player.game().stage.scene().assets(), qualityFrame(0));
        slot->setSize({104, 104});
        slot->add<Image>().setName("item");
    }

    std::string idShown() const {
        const Node* label = slot->childByTag(102);
        return label ? label->shownText() : "";
    }

    Driver player;
    const ConfigData& cfg;
    std::shared_ptr<Image> slot;
};

TEST_F(Rewards, AreNamedByLevelSocketsQualityAndSlotOrByTheirIdWhenNoTableKnowsThem) {
    const EquipRow& row = cfg.cfg_equip.at(knownTemplate);
    const std::string slotName = ConfigData::cfg_equip_slot[row.etype];
    const std::string level = std::to_string(shownEquipLevel(row.lv));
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
    setRewardImg(cfg, *slot, preview(knownTemplate, Quality::purple, 2));
    EXPECT_EQ(slot->picture(), qualityFrame(Quality::purple));
    EXPECT_NE(slot->childByTag(9996), nullptr) << "the empty sockets";
    EXPECT_EQ(idShown(), "");

    setRewardImg(cfg, *slot, {unknownItem, 3});
    EXPECT_EQ(idShown(), "987654");
    EXPECT_EQ(slot->childByTag(9996), nullptr) << "nothing of the piece before";
    EXPECT_EQ(slot->childByTag(101), nullptr) << "no name below";

    setRewardImg(cfg, *slot, preview(424242, Quality::orange));
    EXPECT_EQ(idShown(), "424242") << "a template that no table knows";

    setRewardImg(cfg, *slot, {ItemId::diamonds, 50});
    EXPECT_EQ(idShown(), "");
    EXPECT_EQ(slot->childByTag(100)->shownText(), "x50");
}

TEST_F(Rewards, AStripHasASlotForEachReward) {
    auto strip = std::make_shared<ListView>(player.game().stage.scene().assets(),
                                            ScrollView::Direction::horizontal, ListView::Spacing{});
    strip->setSize({600, 120});
    strip->setRowTemplate(slot);
    showRewards(cfg, *strip, {{ItemId::gold, 5}, preview(knownTemplate, Quality::green), {unknownItem, 1}});
    ASSERT_EQ(strip->rowCount(), 3);
    EXPECT_EQ(dynamic_cast<Image&>(strip->row(1)).picture(), qualityFrame(Quality::green));
    EXPECT_EQ(strip->row(2).childByTag(102)->shownText(), "987654");
}

TEST_F(Rewards, OnlyAClaimableRewardCanBePressedAndCarriesTheMark) {
    Button button(player.game().stage.scene().assets(), "res/ui/theme/button-green.png");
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
