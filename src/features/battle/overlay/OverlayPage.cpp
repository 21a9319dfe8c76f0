/*
 * Fills the overlay's layout for a fight and turns the button clicks into the callbacks it was
 * given. It keeps no state of the fight: type, map and stage are passed in with each call. The
 * layout must be loaded by create before anything else touches the widgets.
 */
#include "features/battle/overlay/OverlayPage.h"

#include "engine/base/Error.h"
#include "engine/scene/Stage.h"
#include "features/battle/replay/Fighting.h"
#include "model/ConfigData.h"

namespace kestrel {
namespace {

constexpr float BATTLE_TOP_HEIGHT = 135;
constexpr float BATTLE_BOTTOM_HEIGHT = 195;
constexpr float gapX = 20;
constexpr float iconMargin = 80;
constexpr float trialIconMargin = 60;
constexpr float iconX = 16;

std::string iconOf(BattleType type) {
    using enum BattleType;
    // Checked before the switch, so a replay gets the common picture whatever kind of fight it
    // repeats.
    if (isReplay(type) || type == AVENREKILL)
        return "res/ui/images2/img_168.png";
    switch (type) {
    case PVB:
    case PVWB:
        return "res/ui/images2/img_13.png";
    case PVT:
        return "res/ui/images2/img_19.png";
    case PVP:
    case CBPVP:
    case PETVPET:
    case PVSTEAL:
    case DOTOWER:
        return "res/ui/images2/img_12.png";
    case PET:
        return "res/ui/images2/img_58.png";
    case ROB_CAR:
        return "res/ui/images2/img_80.png";
    default:
        // A new kind of overlay fight needs a case above, or its start fails here.
        throw Error("can't find the img of battleType: {}", commandName(type));
    }
}

std::string eliteFloorName(int floorId) {
    constexpr int floorsPerDifficulty = 1000;
    static constexpr std::array difficulties{"普通", "困难", "噩梦"};
    // The thousands give the difficulty and the rest the floor: 2015 is floor 15 of the second
    // difficulty. An id such as 500 gives 0, which is outside the list, and the brackets stay
    // empty.
    const int difficulty = floorId / floorsPerDifficulty;
    const bool known = difficulty >= 1 && difficulty <= std::ssize(difficulties);
    return _TEXT("精英副本{1}层[{2}]", floorId % floorsPerDifficulty,
                 known ? _TEXT(difficulties.at(difficulty - 1)) : "");
}

} // namespace

void OverlayPage::create() {
    loadLayout("res/ui/pvb.json");
    onClick("Button_speed", buttons_.speed);
    onClick("Button_chat", buttons_.chat);
    onClick("Button_finish", buttons_.finish);
}

Rect OverlayPage::visibleRect() const {
    const Size window = stage().gameSize();
    // Leaves out the top and bottom bands and a gap at each side. In a 640 by 960 window the edges
    // are 20, 195, 620 and 825.
    return Rect::fromEdges(gapX, BATTLE_BOTTOM_HEIGHT, window.width - gapX,
                           window.height - BATTLE_TOP_HEIGHT);
}

void OverlayPage::showScenery(BattleType type, int mapId) {
    ui.image("Image_battleType")
        .setPicture(iconOf(type))
        .dock(anchor::topLeft, {iconX, -(type == BattleType::PET ? trialIconMargin : iconMargin)});
    ui.image("Image_map").setPicture(Fighting::getBattleBGImgPath(mapId, type));
}

void OverlayPage::removeBackground() {
    ui.image("Image_map").setPicture("");
}

void OverlayPage::showLabels(BattleType type, int mapId, const Fighting& fighting) {
    const bool inStages = type == BattleType::PET || type == BattleType::PETVPET;
    // Both labels are emptied first, because the page is reused and not every kind fills them.
    ui.setText("Label_map", "");
    ui.setText("Label_bossName", "");
    if (inStages || BattleProtocol::isVsBoss(type)) {
        // PVT passes a floor id as its map, which is turned into a name by arithmetic instead of a
        // lookup in the map table.
        const std::string place = type == BattleType::PVT ? eliteFloorName(mapId) : cfg().getMapName(mapId);
        ui.setText("Label_map", _TEXT("地图: {1}", place));
    }
    // Fights in stages use the boss label for the round count, starting with round 1, so no boss
    // name is shown for them.
    if (inStages)
        showStage(1, fighting.getMaxFightingNum());
    else if (const auto name = fighting.getBossName(); name && BattleProtocol::isVsBoss(type))
        ui.setText("Label_bossName", fmt::format("Lv.{} {}", fighting.getBossLv().value_or(0), *name));
    // Must come last: the versus picture appears only when no map name was written above.
    ui.setVisible("Image_versus", ui["Label_map"].shownText().empty());
}

void OverlayPage::showStage(int stage, int stages) {
    ui.setText("Label_bossName", _TEXT("第{1}轮(共{2}轮)", stage, stages));
}

void OverlayPage::showSpeed(int speed) {
    static constexpr std::array faces{"res/ui/button2/btn_06.png", "res/ui/button2/btn_07.png",
                                      "res/ui/button2/btn_08.png"};
    // Speed 2 takes the second face. Only 1 to 3 are valid; at throws for others.
    ui.button("Button_speed").setFace(faces.at(speed - 1));
    ui.setText("Label_speed", _TEXT("{1}倍速", speed));
}

} // namespace kestrel
