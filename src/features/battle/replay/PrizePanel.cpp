// The five slots that show what a battle gave.
#include "engine/graphics/Assets.h"
#include "engine/widgets/Label.h"
#include "features/battle/replay/BattleField.h"
#include "features/battle/replay/Lettering.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/Descriptions.h"
#include "ui/Colors.h"

namespace kestrel {
namespace {

constexpr std::size_t MAX_SLOTS = 5;
// The frame picture's number is this plus the star: a three-star piece gets img_39.png, anything
// without a star img_36.png.
constexpr int plainFrame = 36;
constexpr auto unknownPicture = "res/battle/prize_unknown.png";
constexpr Rgb goldColor = UICommon::ZrPurple3;
constexpr Rgb expColor = Color::PURPLE;
constexpr Rgb itemColor = UICommon::ZrBlue1;

struct Slot {
    std::string picture;
    std::string name;
    Rgb color;
    int star = 0;
    std::string level = {};
};

std::string itemPicture(int picindex) {
    return fmt::format("res/item/{}.png", picindex);
}

// The star is clamped because it picks the frame picture. A piece without a row keeps the unknown
// picture, its full name and an empty level.
Slot pieceSlot(const ConfigData& config, const EquipRecord& piece) {
    Slot slot{unknownPicture, getEquipName(config, piece), starToColor(piece.star),
              std::clamp(piece.star, 0, Quality::orange)};
    if (const EquipRow* row = config.cfg_equip.find(piece.ceid)) {
        // The name is split at its first blank: "A B" puts "[A]" in the level label and leaves "B"
        // as the name.
        const std::size_t blank = slot.name.find(' ');
        slot.picture = fmt::format("res/equip/{}.png", row->picindex);
        slot.level = "[" + slot.name.substr(0, blank) + "]";
        slot.name.erase(0, blank + 1);
    }
    return slot;
}

// An entry that carries a piece of equipment is shown as that piece, and its item id and count are
// not used. Otherwise three of an item read "Potion x3", while a Chinese name runs straight into
// the x.
Slot itemSlot(const ConfigData& config, const RewardEntry& entry) {
    if (entry.equip)
        return pieceSlot(config, *entry.equip);
    const ItemRow* row = config.cfg_item.find(entry.itemid);
    return {row ? itemPicture(row->picindex) : unknownPicture,
            fmt::format("{}x{}", spaced(config.getItemName(entry.itemid)), entry.count), itemColor};
}

// The order decides what is seen, as the panel shows the first MAX_SLOTS only: coins, experience,
// stones, equipment, then items. Amounts of zero take no slot.
std::vector<Slot> slotsOf(const ConfigData& config, const BattlePrize& prize) {
    std::vector<Slot> slots;
    if (prize.coin != 0)
        slots.push_back({itemPicture(ItemId::gold), _TEXT("金币{1}", prize.coin), goldColor});
    if (prize.exp != 0)
        slots.push_back({itemPicture(ItemId::experience), _TEXT("经验{1}", prize.exp), expColor});
    if (prize.jinghua != 0)
        slots.push_back(
            {itemPicture(ItemId::strengtheningStone), _TEXT("强化石x{1}", prize.jinghua), itemColor});
    // A drop that was neither kept nor sold adds no slot.
    for (const EquipDrop& drop : prize.equip) {
        if (drop.kind == EquipDrop::Kind::kept)
            slots.push_back(pieceSlot(config, drop.piece));
        else if (drop.kind == EquipDrop::Kind::sold)
            slots.push_back({itemPicture(ItemId::gold), _TEXT("售得{1}金", drop.gold), goldColor});
    }
    for (const RewardEntry& entry : prize.items)
        slots.push_back(itemSlot(config, entry));
    return slots;
}

} // namespace

void BattleField::showPrize(const ConfigData& config, const BattlePrize& prize, Node& panel) {
    const std::vector<Slot> slots = slotsOf(config, prize);
    panel.setVisible(true);
    // The widgets are numbered from 1 and the slots from 0. With three slots, frames 1 to 3 are
    // shown and 4 and 5 are hidden, which also clears what an earlier prize left there.
    for (std::size_t number = 1; number <= MAX_SLOTS; ++number) {
        auto& frame = panel.get<Image>(fmt::format("Image_prize{}", number));
        auto& level = panel.get<Label>(fmt::format("Label_prizeLv{}", number));
        frame.setVisible(number <= slots.size());
        level.setVisible(false);
        if (!frame.visible())
            continue;
        const Slot& slot = slots[number - 1];
        frame.setPicture(fmt::format("res/ui/images/img_{}.png", plainFrame + slot.star));
        // A row may name a picture that the assets lack, so its existence is checked before use.
        panel.get<Image>(fmt::format("Image_prize{}_item", number))
            .setPicture(panel.assets().exists(slot.picture) ? slot.picture : unknownPicture);
        panel.get<Label>(fmt::format("Label_prize{}", number)).setText(slot.name).setColor(slot.color);
        level.setText(slot.level).setColor(slot.color).setVisible(!slot.level.empty());
    }
}

} // namespace kestrel
