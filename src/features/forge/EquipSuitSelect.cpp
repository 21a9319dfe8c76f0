// The suit pieces that the hero can forge, for the job and near the level, highest first.
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "features/forge/Forge.h"
#include "model/Descriptions.h"
#include "model/User.h"
#include "ui/Rewards.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Suits of this level are listed at any level; others up to ten levels above the hero.
constexpr int alwaysListedLevel = 40;
constexpr int levelsAhead = 10;

// By type; a suit has none of the others.
constexpr std::array suitSlotNames{"武器", "头盔", "腰带", "鞋子", "", "", "", "衣服"};
constinit const NameTable suitSlotName{suitSlotNames};

// A hero of level 20 sees suits of his job at level 30 and below and those of level 40, but none
// of level 35 or 50.
bool isListed(const User& user, const EquipRow& suit) {
    return suit.ejob == user.ujob && (suit.lv == alwaysListedLevel || suit.lv <= user.ulv + levelsAhead);
}

// Physical damage takes two attributes, its minimum and its maximum, and is shown as one range:
// p1min 120 with p2min 180 reads as 120 - 180. For any other pair only the first attribute is
// shown.
std::string mainAttribute(const ConfigData& cfg, const EquipRow& suit) {
    if (suit.p1 == Props::MIN_PHYSIC_DMG && suit.p2 == Props::MAX_PHYSIC_DMG)
        return _TEXT("伤害 {1} - {2}", suit.p1min, suit.p2min);
    return getPropStr(cfg, suit.p1, suit.p1min);
}

std::string stoneCosts(const ConfigData& cfg, const SuitCostRow& cost) {
    return fmt::format("{}  {}  {}", UICommon::countedName(cfg.getItemName(ItemId::redSuitStone), cost.red),
                       UICommon::countedName(cfg.getItemName(ItemId::yellowSuitStone), cost.yellow),
                       UICommon::countedName(cfg.getItemName(ItemId::blueSuitStone), cost.blue));
}

class EquipSuitSelect final : public Dialog<route::EquipSuitSelect> {
    using Dialog::Dialog;

    // The list stays as it is made here, at the first opening of a login.
    void create() override {
        loadLayout("res/ui/equip-suit-select.json");
        closeOnClick("btn_close2");
        helpOnClick(HelpTopic::helpSuit);
        ui.list("suit_list").setRowTemplate(loadPart("res/ui/equip-suit-select-item.json"));
        // Each row is painted from its own suit, so the order of listedSuits() is the order on the
        // screen.
        ui.list("suit_list").showRows(listedSuits(), [this](Node& row, const EquipRow& suit) {
            setItemInfo(row, suit);
        });
    }

    // Copies the matching template rows, so sorting them leaves the configuration table as it is.
    std::vector<EquipRow> listedSuits() const {
        std::vector<EquipRow> suits;
        for (const EquipRow& suit : cfg().cfg_equip_suit)
            if (isListed(user(), suit))
                suits.push_back(suit);
        // Level falls and type rises within a level: level 40 type 1, level 50 type 4 and level 50
        // type 1 come out as 50/1, 50/4, 40/1. The sort is stable, so suits equal in both keep the
        // order of the table.
        std::ranges::stable_sort(suits, [](const EquipRow& a, const EquipRow& b) {
            return a.lv != b.lv ? a.lv > b.lv : a.etype < b.etype;
        });
        return suits;
    }

    void setItemInfo(Node& rowNode, const EquipRow& suit) {
        rowNode.setName(fmt::format("suit_{}", suit.eid));
        const WidgetDelegate row = rowNode;
        UICommon::setTemplateImg(cfg(), row.image("target_pic"), suit);
        // The type is padded to two digits to match the picture names, so type 1 loads
        // title_01.png.
        row.image("img_type").setPicture(fmt::format("res/ui/icon/title_{:02}.png", suit.etype));
        row.setText("Label_equip", fmt::format("Lv.{} {}", suit.lv, suit.ename));
        row.setText("Label_7", _TEXT("Lv.{1}{2}橙色{3}", suit.lv, ConfigData::getJobName(suit.ejob),
                                     suitSlotName[suit.etype]));
        // A suit without a cost row is still listed, with an empty cost label, because find() is
        // tested before its result is used.
        const SuitCostRow* cost = cfg().cfg_tz.find(suit.eid);
        row.setText("Label_pieces", cost ? stoneCosts(cfg(), *cost) : "");
        row.setText("Label_detail", mainAttribute(cfg(), suit));
        // The click comes long after this call, so the handlers hold their own copy of the suit
        // and do not depend on the list that the row was painted from.
        onClick(row["target_pic"], [this, suit] {
            dialogs().showSubDialog(this, route::EquipBriefDetail{suit.eid, suit.star});
        });
        // Only the id travels; the forging dialog reads the template and its cost again for
        // itself.
        onClick(row["btn_merge"], [this, suit] { dialogs().showDialog(route::EquipSuitForge{suit.eid}); });
    }
};

} // namespace

void addEquipSuitSelect(DialogManager& dialogs) {
    dialogs.add<EquipSuitSelect>();
}

} // namespace kestrel
