/*
 * Turns reward entries into text and into painted slots. An entry with an equip record is treated
 * as equipment, otherwise its item id and count are used, and an id without a table row is shown
 * as a number. Slots may be painted repeatedly, so setRewardImg() runs both the item painter and
 * the equipment painter, the first to clear and the second to paint. Lists go through
 * showRewards(), which paints each slot the same way.
 */
#include "ui/Rewards.h"

#include "core/Lang.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"
#include "ui/ReportText.h"
#include "ui/SlotPainters.h"
#include "ui/UICommon.h"

namespace kestrel::UICommon {
namespace {

constexpr int unknownIdTag = 102;
constexpr float unknownIdSize = 28;

// Shown in place of a picture; an empty text removes it.
void setUnknownId(Image& slot, const std::string& id) {
    if (id.empty())
        return slot.removeChildByTag(unknownIdTag);
    // A label from an earlier painting is found by its tag and reused, so repainting does not
    // stack labels.
    auto* label = dynamic_cast<Label*>(slot.childByTag(unknownIdTag));
    if (!label)
        label = &slot.addChild(slot.make<Label>(), 2, unknownIdTag);
    label->setStyle({.size = unknownIdSize, .bold = true, .outline = {2, {0, 0, 0}}})
        .setShrinks(true)
        .setText(id);
    // Keeps 16 units of the slot's width free; a longer id shrinks to fit the rest.
    label->setWidth(slot.width() - 16).setPosition(slot.size().center());
}

std::string equipName(const ConfigData& cfg, const EquipRecord& piece) {
    const EquipRow* row = cfg.cfg_equip.find(piece.ceid);
    if (!row)
        return std::to_string(piece.ceid);
    const QualityLook look = qualityLook(piece.star, piece.advp);
    // Two sockets put 带2孔 before the quality name; without sockets the quality name stands alone.
    const std::string quality = piece.sock > 0 ? _TEXT("带{1}孔{2}", piece.sock, look.name) : look.name;
    return _TEXT("{1}级{2}{3}", shownEquipLevel(row->lv), quality, ConfigData::cfg_equip_slot[row->etype]);
}

} // namespace

std::string itemName(const ConfigData& cfg, int itemid) {
    const ItemRow* row = cfg.cfg_item.find(itemid);
    return row ? row->name : std::to_string(itemid);
}

std::string countedName(const std::string& name, Whole count) {
    return _TEXT("{1}*{2}", name, count);
}

std::string rewardName(const ConfigData& cfg, const RewardEntry& reward) {
    if (reward.equip)
        return equipName(cfg, *reward.equip);
    // An id without a row is returned before the count is added, so it never reads like "123*5".
    if (!cfg.cfg_item.find(reward.itemid))
        return std::to_string(reward.itemid);
    return countedName(cfg.getItemName(reward.itemid), reward.count);
}

void addRankAwards(ReportText& text, const ConfigData& cfg, const std::vector<RewardEntry>& awards,
                   const RankAwardsLook& look) {
    text.say(look.caption, look.captionColor);
    for (std::size_t place = 0; place < awards.size(); ++place) {
        const RewardEntry& award = awards[place];
        // If the entry at place 0 is skipped, no name gets the first colour: the next entry is at
        // place 1 and takes the later one.
        if (award.itemid > 0 && award.count > 0)
            text.add(" " + rewardName(cfg, award), place == 0 ? look.firstColor : look.laterColor);
    }
}

void setRewardImg(const ConfigData& cfg, Image& slot, const RewardEntry& reward) {
    if (reward.equip) {
        // Item 0 takes off the count and name that an earlier item left. It has to come first,
        // because it also sets the frame and the icon, which the equipment painter then replaces.
        setItemImg(cfg, slot, 0, 0);
        setEquipImg(cfg, slot, &*reward.equip, {.hideHint = true});
        const bool known = cfg.cfg_equip.find(reward.equip->ceid) != nullptr;
        setUnknownId(slot, known ? "" : std::to_string(reward.equip->ceid));
        return;
    }
    const bool known = cfg.cfg_item.find(reward.itemid) != nullptr;
    // Here the empty piece goes first: it removes glows, sockets and badges, and its blank icon is
    // then replaced by the item's picture.
    setEquipImg(cfg, slot, nullptr, {.hideHint = true});
    // The name is left out for an unknown item, whose id is written across the slot instead.
    setItemImg(cfg, slot, reward.itemid, reward.count, {.showName = known});
    setUnknownId(slot, known ? "" : std::to_string(reward.itemid));
}

void showRewards(const ConfigData& cfg, ListView& strip, std::vector<RewardEntry> rewards) {
    strip.showRows(std::move(rewards), [&cfg](Node& slot, const RewardEntry& reward) {
        setRewardImg(cfg, dynamic_cast<Image&>(slot), reward);
    });
}

void setClaimState(Button& button, ClaimState state) {
    constexpr std::array titles{"未达成", "领取", "已领取"};
    const bool claimable = state == ClaimState::claimable;
    // The titles are indexed by the enum's value, so their order must follow ClaimState. A value
    // past the last title makes at() throw.
    button.setTitle(_TEXT(titles.at(static_cast<int>(state)))).setEnabled(claimable);
    setGuidIcon(button, claimable);
}

} // namespace kestrel::UICommon
