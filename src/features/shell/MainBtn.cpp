/*
 * Drives the bar of buttons that switches between the main screens. The tabs table ties a button
 * to its screen and, where there is one, to its guide mark; the highlight and the mark lookup both
 * read it. Signals for a switched screen, a loaded player record, a changed bag and a better piece
 * keep the highlight and the dots current. A click on the character or mercenary button puts its
 * dot out again.
 */
#include "features/shell/MainBtn.h"

#include "contracts/GameUI.h"
#include "contracts/bag.h"
#include "contracts/battle.h"
#include "contracts/equipment.h"
#include "contracts/mercenary.h"
#include "model/Model.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

struct Tab {
    std::string_view button;
    std::string_view screen;
    std::optional<std::string_view> mark;
};

constexpr Tab tabs[] = {
    {"btn_main", route::MainUI::name, "main"},       {"btn_equip", route::EquipUI::name, "role"},
    {"btn_bag", route::BagUI::name, std::nullopt},   {"btn_hire", route::PartnerUI::name, "partner"},
    {"btn_battle", route::BattleUI::name, "battle"},
};

constexpr Point markPosition{80, 80};

} // namespace

void BottomBar::create() {
    loadLayout("res/ui/main_btn.json");
    onClick("btn_main", [this] { openMainPage(); });
    onClick("btn_equip", [this] { openCharacter(); });
    onClick("btn_bag", [this] { openBag(); });
    onClick("btn_hire", [this] { openMercenaries(); });
    onClick("btn_battle", [this] { openBattle(); });
    lockBelowLevel(ui["btn_hire"], ConfigData::cfg_playlv.partner);
    for (const char* dot : {"img_max_bag", "img_new_hire", "img_new_equip"})
        UICommon::addSparkle(ui[dot]);

    screens().switched.connect(lifetime, [this] { lightCurrentButton(); });
    contract<GameUI>().uinfoLoaded.connect(lifetime, [this] { checkMaxBag(); });
    model().events.bagNumChanged.connect(lifetime, [this] { checkMaxBag(); });
    model().events.betterPieceFound.connect(lifetime, [this](int wearer) { pointOutBetterPiece(wearer); });
    // The signals tell only of later changes, so a bag that is already full has to be noticed by
    // hand.
    checkMaxBag();
}

void BottomBar::openMainPage() {
    screens().switchTo(route::MainUI{});
    removeGuideIcon("main");
}

void BottomBar::openCharacter() {
    setNewEquip(0);
    screens().switchTo(route::EquipUI{});
    removeGuideIcon("role");
}

void BottomBar::openBag() {
    screens().switchTo(route::BagUI{});
    if (auto* bag = screens().find<BagUI>())
        bag->doOpenNormal();
}

void BottomBar::openMercenaries() {
    // Below the unlock level the click ends here, and the dot and the guide mark stay as they are.
    if (!isUnlocked(ConfigData::cfg_playlv.partner, "人物等级{1}级开启佣兵"))
        return;
    screens().switchTo(route::PartnerUI{});
    setNewPartnerEquip(0);
    // The guide opens only if the mark was on the button. The mark goes first, so the next click
    // does not open the guide again unless the mark has been set anew.
    if (checkGuideIcon("partner")) {
        removeGuideIcon("partner");
        contract<GameUI>().showGuide("partner");
    }
}

void BottomBar::openBattle() {
    screens().switchTo(route::BattleUI{});
    removeGuideIcon("battle");
}

void BottomBar::lightCurrentButton() {
    // On a screen without a tab, such as the ranking, no name matches and every button is unlit.
    for (const Tab& tab : tabs)
        ui.button(tab.button).setSelected(tab.screen == screens().getCurUIName());
}

// A full bag asks for the guide at each check, not only at the moment when it fills up.
void BottomBar::checkMaxBag() {
    const bool full = model().inventory.isFull();
    ui.setVisible("img_max_bag", full);
    if (full)
        contract<GameUI>().setGuide("delequipnew");
}

// A piece for the hero concerns the character button, one for any other wearer the mercenary
// button. The dot stays off while its own screen is open, because in this class only a click on
// the button clears it.
void BottomBar::pointOutBetterPiece(int wearer) {
    const std::string& current = screens().getCurUIName();
    if (wearer == heroWearer && current != route::EquipUI::name)
        setNewEquip(1);
    if (wearer != heroWearer && current != route::PartnerUI::name)
        setNewPartnerEquip(1);
}

// Null for an unknown mark, which the guide mark helpers accept. An empty optional equals no
// string, so btn_bag is never found.
Node* BottomBar::buttonOf(std::string_view mark) const {
    for (const Tab& tab : tabs)
        if (tab.mark == mark)
            return &ui[tab.button];
    return nullptr;
}

void BottomBar::setGuideIcon(std::string_view mark) {
    UICommon::putGuideMark(buttonOf(mark), markPosition);
}

bool BottomBar::checkGuideIcon(std::string_view mark) {
    return UICommon::hasGuideMark(buttonOf(mark));
}

void BottomBar::removeGuideIcon(std::string_view mark) {
    UICommon::removeGuideMark(buttonOf(mark));
}

} // namespace kestrel
