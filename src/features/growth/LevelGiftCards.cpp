/*
 * Draws a level gift onto one card slot and adds the message and player reload that follow a claim
 * with VIP points. drawGiftRewards tells the caller whether the gift holds such points; the caller
 * keeps the answer and passes it to creditVipPoints after the claim succeeds. The installer here
 * registers the growth dialogs with the game's dialog manager.
 */
#include "features/growth/LevelGiftCards.h"

#include "contracts/GameUI.h"
#include "features/growth/Growth.h"
#include "model/Appearance.h"
#include "model/LevelMilestones.h"
#include "ui/Game.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float vipPictureScale = 0.9F;

// Changes color for equipment alone, to that of its quality; for other rewards the colour set by
// the caller stands.
std::string rewardWords(const Game& game, const RewardEntry& reward, Rgb& color) {
    if (!reward.equip)
        return UICommon::countedName(UICommon::itemName(game.cfg, reward.itemid), reward.count);
    color = qualityLook(reward.equip->star, reward.equip->advp).color;
    return UICommon::rewardName(game.cfg, reward);
}

} // namespace

bool drawGiftRewards(Game& game, const WidgetDelegate& ui, const std::vector<RewardEntry>& rewards,
                     const GiftCardLook& look) {
    bool holdsVipPoints = false;
    for (const RewardEntry& reward : rewards) {
        if (reward.itemid == ItemId::vipPoints) {
            holdsVipPoints = true;
            // Without the picture option the entry draws nothing and just sets the flag.
            if (look.showsVipPicture) {
                ui.setVisible("item_img", false);
                ui.setVisible("img_btn", true);
                ui.image("img_btn").setPicture("res/ui/button/btn_225.png").setScale(vipPictureScale);
                ui.setText(look.nameLabel, _TEXT("100点VIP积分")).setColor(look.nameColor);
            }
            continue;
        }
        UICommon::setRewardImg(game.cfg, ui.image("item_img"), reward);
        Rgb color = look.nameColor;
        const std::string words = rewardWords(game, reward, color);
        ui.setText(look.nameLabel, words).setColor(color);
    }
    return holdsVipPoints;
}

// The message takes its number from the milestones' constant, not from the reward's count.
void creditVipPoints(Game& game, bool giftHeldThem) {
    if (!giftHeldThem)
        return;
    game.messages.show(_TEXT("获得VIP积分{1}", milestones::vipGiftPoints));
    game.contract<GameUI>().loadUinfo();
}

void installGrowth(Game& game) {
    addTaskGrow(game.dialogs);
    addNewFeatures(game.dialogs);
    addActivity9(game.dialogs);
    addCDkey(game.dialogs);
    addHonorShop(game.dialogs);
}

} // namespace kestrel
