// The strength advisor: the ways to grow stronger that the player's bag, gear, mount and medals open now,
// each with its way there.
#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/equipment.h"
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "contracts/medals.h"
#include "contracts/mercenary.h"
#include "contracts/shell.h"
#include "features/guide/Guide.h"
#include "features/guide/StrengthAdvice.h"
#include "model/Model.h"
#include "ui/Shortcuts.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr auto& unlocks = FixedTables::cfg_playlv;

// Declared ahead because Suggestion points to its member functions, while the table of suggestions
// can be filled only once the class is complete.
class HelperUp;

// One row of the advisor: StrengthAdvice decides whether the advice is offered, and goTo is the
// member function that the row's button runs.
struct Suggestion {
    Advice advice;
    // Translation keys.
    const char* head;
    const char* tip;
    const char* title;
    void (HelperUp::*goTo)();
};

class HelperUp final : public Dialog<route::HelperUp> {
public:
    using Dialog::Dialog;

    void create() override { loadLayout("res/ui/helper_up.json"); }

    void onShow(const Route&) override;

    void openBagItems() {
        // The switch comes first, since the bag page is looked up among the screens afterwards.
        // The bar and the page may both be absent, and then their steps are left out.
        screens().switchTo(route::BagUI{});
        if (MainBtn* bar = contract<GameUI>().mainBtn())
            bar->setNewEquip(0);
        if (BagUI* bag = screens().find<BagUI>()) {
            bag->doOpenNormal();
            bag->showItemTab();
        }
    }
    void openForging() { openFurnace(true); }
    void openSmelting() { openFurnace(false); }

    void openMedalPrayer() {
        openShortcut(game, Shortcut::medalPrayer, {.whileLoading = _TEXT("先查看佣兵是否已经开启")});
    }

    void openEquipment() {
        // The bar is fetched once and serves both steps: setNewEquip(0) runs before the switch,
        // and the "role" guide icon is removed after it, if it is there.
        MainBtn* bar = contract<GameUI>().mainBtn();
        if (bar)
            bar->setNewEquip(0);
        screens().switchTo(route::EquipUI{});
        if (bar && bar->checkGuideIcon("role"))
            bar->removeGuideIcon("role");
    }

    void openMountAdvancement() { openShortcut(game, Shortcut::mountAdvancement); }

    void openAuraSynthesis() {
        // The row's handler has closed the advisor by now, so with too few fragments the player
        // gets just the toast and no dialog opens.
        if (user().userItems.get(ItemId::medalFragment) < fragmentsPerAura)
            return toast(_TEXT("勋章碎片不足20，无法合成"));
        dialogs().showDialog(route::PetHecheng{});
    }

    void openMercenaries() {
        // Below the partner level the screen stays as it is, and so does the guide icon, which is
        // removed here only after the switch to the mercenaries.
        if (!isUnlocked(unlocks.partner, "人物等级{1}级开启佣兵"))
            return;
        screens().switchTo(route::PartnerUI{});
        MainBtn* bar = contract<GameUI>().mainBtn();
        if (bar && bar->checkGuideIcon("partner"))
            bar->removeGuideIcon("partner");
    }

    // With ore enough the field gives gems; otherwise the pieces take the gems held.
    void openGems() {
        if (user().userItems.get(ItemId::ore) < oreWorthDigging)
            return openEquipment();
        openShortcut(game, Shortcut::mining);
    }

    void openGemUpgrade() { dialogs().showDialog(route::GemUp{}); }

    void openShop() { openShortcut(game, Shortcut::shop); }

    void openSuitForging() {
        if (isUnlocked(unlocks.suit, "人物等级{1}级开启套装打造"))
            dialogs().showDialog(route::EquipSuitSelect{});
    }

private:
    void openFurnace(bool toForging) {
        screens().switchTo(route::EquipRonglian{.isGo = toForging});
        MainUI* page = screens().find<MainUI>();
        // Removing the icon along with showing the guide ties the two together: a later visit
        // finds no icon, unless it was put back, and skips both.
        if (page && page->checkGuideIcon("delequipnew")) {
            page->removeGuideIcon("delequipnew");
            contract<GameUI>().showGuide("delequipnew");
        }
    }
};

// Rows appear in this order, whatever the order of the Advice values.
constexpr Suggestion suggestions[] = {
    {Advice::composeArtifact, "合成神器", "您拥有足够多的神器碎片可以合成神器", "合成",
     &HelperUp::openBagItems},
    {Advice::forgeArtifact, "打造神器", "您拥有足够的材料去打造神器", "去打造", &HelperUp::openForging},
    {Advice::prayForMedals, "勋章祈祷", "使用勋章牌为佣兵获得魂石", "勋章祈祷", &HelperUp::openMedalPrayer},
    {Advice::smelt, "熔炼装备", "熔炼装备可以获得新装备，还有可能获得神器", "熔炼", &HelperUp::openSmelting},
    {Advice::activateArtifacts, "激活神器属性", "强化全身装备激活神器属性能获得神器的强大能力", "去激活",
     &HelperUp::openEquipment},
    {Advice::upgradeArtifact, "升级神器", "高星级的神器有更强的神器属性", "去升级", &HelperUp::openEquipment},
    {Advice::advanceMount, "坐骑进阶", "进阶坐骑可以带来巨大的属性加成", "进阶",
     &HelperUp::openMountAdvancement},
    {Advice::strengthen, "装备强化", "强化后的装备更加强力 ", "去强化", &HelperUp::openEquipment},
    {Advice::composeAura, "合成勋章光环", "拥有足够的魂石碎片可以为佣兵合成最需要的光环", "合成",
     &HelperUp::openAuraSynthesis},
    {Advice::upgradeMedals, "升级勋章和光环", "勋章可以吞噬掉多余的魂石后得到提升", "去提升",
     &HelperUp::openMercenaries},
    {Advice::embedGems, "镶嵌宝石", "给装备上镶嵌宝石获得额外的属性", "镶嵌", &HelperUp::openGems},
    {Advice::upgradeGems, "升级宝石", "更高级的宝石带来更多的额外属性", "去升级", &HelperUp::openGemUpgrade},
    {Advice::buyEquipment, "购买装备", "商城中可能刷新出强大的装备", "去购买", &HelperUp::openShop},
    {Advice::forgeSuit, "打造套装", "套装拥有强大的套装属性", "去打造", &HelperUp::openSuitForging},
};

void HelperUp::onShow(const Route&) {
    // The advice is worked out once per opening from the player's current state, so the list does
    // not follow changes made while it is open.
    const StrengthAdvice advice(user(), cfg(), model().inventory.getItemCount(ItemId::strengtheningStone));
    std::vector<const Suggestion*> listed;
    for (const Suggestion& suggestion : suggestions)
        if (advice.offers(suggestion.advice))
            listed.push_back(&suggestion);
    ListView& list = ui.list("task_list");
    list.showRows(static_cast<int>(listed.size()), [this, listed](Node& node, int index) {
        const Suggestion& shown = *listed.at(index);
        const WidgetDelegate row(node);
        // The picture follows the Advice value, not the place in the list: value 0 takes
        // advice_1.png. Renumbering the enumeration changes the pictures; reordering the table
        // does not.
        row.image("img_icon")
            .setPicture(fmt::format("res/ui/guide/advice_{}.png", static_cast<int>(shown.advice) + 1));
        row.setText("lbl_head", _TEXT(shown.head));
        row.setText("lbl_tip", _TEXT(shown.tip));
        row.button("btn_go").setTitle(_TEXT(shown.title));
        // The advisor closes before the way opens anything; the member function then still runs on
        // this object, which must therefore survive close().
        onClick(row["btn_go"], [this, goTo = shown.goTo] {
            close();
            (this->*goTo)();
        });
    });
    list.scrollToStart();
}

} // namespace

void addHelperUp(DialogManager& dialogs) {
    dialogs.add<HelperUp>();
}

} // namespace kestrel
