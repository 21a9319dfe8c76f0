#pragma once

#include "contracts/growth.h"
#include "engine/base/Geometry.h"

// What the two dialogs of the level gifts share: the next gift drawn onto one slot, and what a claim adds to
// the credit.
namespace kestrel {

struct Game;
class WidgetDelegate;

struct GiftCardLook {
    std::string_view nameLabel;
    Rgb nameColor;
    // The VIP points show their own picture in place of the slot.
    bool showsVipPicture = false;
};

// Each entry in turn, onto the same slot and name, so that the last one stays; says whether the gift holds
// the VIP points.
bool drawGiftRewards(Game& game, const WidgetDelegate& ui, const std::vector<RewardEntry>& rewards,
                     const GiftCardLook& look);
// After the rewards are credited: the VIP points come with the player record.
void creditVipPoints(Game& game, bool giftHeldThem);

} // namespace kestrel
