/*
 * Paints one row of the map list from its map id and look, and animates the step from a beaten map
 * to the next. paintMapItem() sets the texts, pictures, boss button and side of the row;
 * paintWayOnward() puts the marks and clouds at rest, and playUnlocking() moves them from there.
 * The painters set both states of what they touch, so a widget can be repainted for another map
 * without being cleared first.
 */
#include "features/pve/MapItem.h"

#include "model/User.h"
#include "ui/ReportText.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr auto dimMark = "res/ui/images2/img_110.png";
constexpr auto litMark = "res/ui/images2/img_111.png";
// playUnlocking() dims the marks in this order, img_act4 first.
constexpr std::array marksInWalkingOrder{"img_act4", "img_act3", "img_act2", "img_act1"};

constexpr struct {
    const char* name;
    // Sideways distance of the parting: negative goes left, positive right.
    float drift;
} clouds[] = {{"img_cloud1", -580}, {"img_cloud2", 580}};

// The layout is that of an odd map; an even one is its mirror image.
void takeSide(const WidgetDelegate& item, bool mirrored) {
    const float width = item.nativeUI().width();
    const bool isMirrored = item["pnl_act"].scale().x < 0;
    // Mirroring twice would undo itself: at width 600, x 100 becomes 500 and then 100 again. The
    // sign of pnl_act's scale records the row's present side, so places move only when the side
    // changes.
    if (mirrored == isMirrored)
        return;
    item["pnl_act"].setScale({mirrored ? -1.F : 1.F, 1});
    item.image("img_scal").setFlipped(mirrored);
    for (const char* name : {"img_map", "pnl_clouds", "pnl_map_info", "img_scal", "lbl_next"}) {
        const Point place = item[name].position();
        item[name].setPosition({width - place.x, place.y});
    }
}

void setLight(Node& button, bool lit) {
    constexpr int lightTag = 1;
    constexpr Point offCentre{5, 5};
    if (!lit) {
        button.removeChildByTag(lightTag);
    } else if (!button.childByTag(lightTag)) {
        // Looked up by tag first, so repainting a lit button does not stack a second light.
        const auto light =
            UICommon::createAnimation(button.assets(), {"res/effects/light", "Light_%03d.png", 10});
        button.addChild(light, 0, lightTag)
            .setPosition(Point{button.width() / 2, button.height() / 2} + offCentre);
    }
}

void paintBossButton(const WidgetDelegate& item, MapLook look) {
    const bool sweeps = look == MapLook::beaten;
    Button& button = item.button("btn_pkBoss");
    button.setFace(sweeps ? "res/ui/images2/img_108.png" : "res/ui/pve/challenge.png");
    button.setVisible(look != MapLook::locked);
    item.setText("lbl_pkBoss", _TEXT(sweeps ? "扫荡" : "挑战BOSS"));
    item.image("img_vip").setPicture(sweeps ? "res/ui/images2/img_124.png" : "res/ui/pve/boss-badge.png");
    setLight(button, look == MapLook::newest);
}

} // namespace

void paintMapItem(const WidgetDelegate& item, const ConfigData& cfg, int mapId, MapLook look) {
    constexpr int firstPicture = 101;
    constexpr int pictures = 4;
    // Four pictures take turns: map 7 gives 101 + 3 = 104, and map 8 starts again at 101.
    item.image("img_map").setPicture(
        fmt::format("res/ui/images2/img_{}.png", firstPicture + mapId % pictures));
    item.setText("lbl_mapname", mapNameOrEmpty(cfg, mapId));
    item.setText("lbl_monsterLv", _TEXT("怪物等级 Lv.{1} ", mapId));

    const bool newest = look == MapLook::newest;
    const BossRow* boss = cfg.cfg_boss.find(mapId);
    item.setText("lbl_bosszhanli", _TEXT("BOSS战力:{1}", boss ? boss->zhanli : 0));
    item.setVisible("img_zhanli", newest);
    // The last map in the tables has nothing to point onward to.
    for (const char* pointer : {"img_scal", "lbl_next"})
        item.setVisible(pointer, newest && mapId < cfg.getMaxPveMapId());
    paintBossButton(item, look);
    takeSide(item, mapId % 2 == 0);
}

void paintWayOnward(const WidgetDelegate& item, MapLook look) {
    // Stopping the actions keeps an unfinished playUnlocking() from changing the row after this
    // paint.
    for (const char* mark : marksInWalkingOrder)
        item.image(mark).setPicture(look == MapLook::beaten ? dimMark : litMark).stopAllActions();
    for (const auto& cloud : clouds)
        item[cloud.name].setPosition({}).setVisible(look == MapLook::locked).stopAllActions();
}

double playUnlocking(const WidgetDelegate& beaten, const WidgetDelegate& next) {
    constexpr double secondsPerMark = 0.25;
    constexpr double partingSeconds = 1;
    double walked = 0;
    for (const char* name : marksInWalkingOrder) {
        Image& mark = beaten.image(name);
        // Added before use, so the four marks dim at 0.25, 0.5, 0.75 and 1 second; the clouds
        // start at 1, and the function returns 2.
        walked += secondsPerMark;
        mark.run(act::after(walked, [&mark] { mark.setPicture(dimMark); }));
    }
    for (const auto& cloud : clouds)
        next[cloud.name].run(act::sequence(
            act::delay(walked), act::moveBy(partingSeconds, {cloud.drift, 0}, ease::sineOut), act::hide()));
    return walked + partingSeconds;
}

} // namespace kestrel
