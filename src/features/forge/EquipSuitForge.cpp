// Forges one suit piece on an orange piece of its template and level, for red, yellow and blue stones.
#include "contracts/bag.h"
#include "contracts/forge.h"
#include "features/forge/Commands.h"
#include "features/forge/Forge.h"
#include "model/Descriptions.h"
#include "model/ForgeRules.h"
#include "model/Model.h"
#include "ui/Rewards.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// The position in this array is the key that ties the stones together: index 0 is red, 1 yellow
// and 2 blue here, in costsOf() and in stoneLabel(). Reordering one without the others would show
// or check the price of the wrong stone.
constexpr std::array suitStones{ItemId::redSuitStone, ItemId::yellowSuitStone, ItemId::blueSuitStone};
constexpr Rgb newPieceColor{255, 0, 0};

std::array<Whole, 3> costsOf(const SuitCostRow& cost) {
    return {cost.red, cost.yellow, cost.blue};
}

// The dialog works on one suit template, read in onShow(), and one chosen material, kept as an id
// in material_. Choosing goes out to the bag and comes back through doSelectOrangeCallback();
// forging goes out as a command and comes back through onForged(), which leaves the dialog open
// and its slot empty for another round.
class EquipSuitForge final : public Dialog<route::EquipSuitForge> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/equip-suit-forge.json");
        onClick("item_img_material", [this] { chooseMaterial(); });
        onClick("btn_forge", [this] { onForgeButtonClicked(); });
        helpOnClick(HelpTopic::helpSuit);
        ui.image("item_img_red").setPicture("res/item/51.png");
        ui.image("item_img_yellow").setPicture("res/item/52.png");
        ui.image("item_img_blue").setPicture("res/item/53.png");
    }

    // Both tables are read with at(), so the id must have a row in cfg_equip and a row in cfg_tz.
    // The costs are set before init(), which prints them.
    void onShow(const Route& route) override {
        suit_ = cfg().cfg_equip.at(route.suitCeid);
        costs_ = costsOf(cfg().cfg_tz.at(route.suitCeid));
        init();
    }

    // A material chosen at an earlier showing is dropped first, since it belonged to whatever suit
    // was shown then.
    void init() {
        emptyMaterial();
        showHeld();
        ui.setText("lbl_title", _TEXT("{1}打造", suit_.ename));
        UICommon::setTemplateImg(cfg(), ui.image("item_img_suit"), suit_);
        ui.setText("lbl_material", fmt::format("Lv.{}", suit_.lv));
        ui.setText("lbl_suit", fmt::format("Lv.{}", suit_.lv));
        for (std::size_t k = 0; k < suitStones.size(); ++k)
            ui.setText(stoneLabel(k), UICommon::countedName(itemName(suitStones.at(k)), costs_.at(k)));
    }

    static std::string stoneLabel(std::size_t k) {
        constexpr std::array labels{"lbl_red_piece", "lbl_yellow_piece", "lbl_blue_piece"};
        return labels.at(k);
    }

    std::string itemName(int item) const { return cfg().getItemName(item); }
    Whole held(int item) const { return model().inventory.getItemCount(item); }

    void showHeld() {
        ui.setText("lbl_piece_amount", _TEXT("当前拥有：{1}{2}，{3}{4}，{5}{6}",
                                             itemName(ItemId::redSuitStone), held(ItemId::redSuitStone),
                                             itemName(ItemId::yellowSuitStone), held(ItemId::yellowSuitStone),
                                             itemName(ItemId::blueSuitStone), held(ItemId::blueSuitStone)));
    }

    void emptyMaterial() {
        material_ = 0;
        UICommon::setEquipImg(cfg(), ui.image("item_img_material"), nullptr);
    }

    // The bag answers later, so the callback is wrapped in guard() and brings back only an id,
    // which is looked up again on arrival.
    void chooseMaterial() {
        contract<BagContract>().doOpenMakeSuitOrange(
            suit_.eid, guard([this](Whole eid) { doSelectOrangeCallback(eid); }));
    }

    // An id that is no longer among the user's pieces changes nothing, and an earlier choice stays
    // in the slot.
    void doSelectOrangeCallback(Whole eid) {
        const EquipRecord* piece = user().findEquip(eid);
        if (!piece)
            return;
        material_ = eid;
        UICommon::setEquipImg(cfg(), ui.image("item_img_material"), piece);
    }

    // Looking the piece up again, instead of testing material_ against 0, also turns down a piece
    // that has gone since it was chosen.
    void onForgeButtonClicked() {
        if (!user().findEquip(material_))
            return toast(_TEXT("请放入相应橙装素材"));
        // Holding exactly the cost is enough: with a cost of 20, 20 stones pass and 19 do not. The
        // first stone that falls short ends the check with one message.
        for (std::size_t k = 0; k < suitStones.size(); ++k)
            if (held(suitStones.at(k)) < costs_.at(k))
                return toast(_TEXT("合成用碎片数量不足"));
        ask(command::TaoZhuangEquip{suit_.eid, material_, costs_},
            [this](const command::TaoZhuangEquip::Reply& reply) { onForged(reply.piece); });
    }

    // The record comes by value because it is moved into the bag further down; the message needs
    // its name and so has to come before that.
    void onForged(EquipRecord piece) {
        Inventory& inventory = model().inventory;
        showHeld();
        toast(_TEXT("获得新装备：") + getEquipName(cfg(), piece), newPieceColor);
        // The material is used up by the forging, and its id is still needed here, so
        // emptyMaterial() can only follow.
        inventory.removeEquipFromBag(material_);
        // Kept aside because piece must not be read once it has been moved from.
        const Whole eid = piece.eid;
        inventory.addEquipToBag(std::move(piece), /*isNew=*/true);
        // The details show the record as the user's equipment now holds it, and stay closed if it
        // cannot be found there.
        if (const EquipRecord* forged = user().findEquip(eid))
            dialogs().showDialog(route::EquipDetail{.equip = *forged});
        emptyMaterial();
    }

    EquipRow suit_;
    std::array<Whole, 3> costs_{};
    Whole material_ = 0;
};

} // namespace

void addEquipSuitForge(DialogManager& dialogs) {
    dialogs.add<EquipSuitForge>();
}

} // namespace kestrel
