// The main page's town: dragged sideways, with a feature behind each building.
#include "contracts/GameUI.h"
#include "contracts/arena.h"
#include "contracts/club.h"
#include "contracts/darktower.h"
#include "contracts/events.h"
#include "contracts/forge.h"
#include "contracts/shop.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/scene/Stage.h"
#include "features/shell/MainUI.h"
#include "model/Model.h"

namespace kestrel {
namespace {

// The lock signs in buildTown and the level checks in the enter methods read the same levels, so a
// changed configuration moves both together.
constexpr UnlockLevels unlocks = ConfigData::cfg_playlv;
// Of "getDarkTowerInfo": the player has not begun.
constexpr int statusNewcomer = 2;

struct Ambience {
    std::string_view skeleton;
    int tag;
    // The buildings lie at 1.
    int order;
};

// Order 0 puts an effect behind the buildings and order 2 in front of them. animateTown finds the
// previous copy of an effect by its tag, so a new row needs a tag that no other child of the
// ground uses.
constexpr Ambience ambiences[] = {
    {"res/effects/background_yun", 9999, 0},
    {"res/effects/background_Shoot_the_light", 9998, 2},
    {"res/effects/background_the_seagulls", 9997, 2},
    {"res/effects/water_animation", 9996, 0},
};

} // namespace

// A single listener on the ground serves the whole town. The tap areas are pushed in the order of
// the table, and the index of the tapped area then picks the row whose method is called, so the
// two must stay in step.
void MainPage::buildTown() {
    struct Building {
        std::string_view icon;
        void (MainPage::*enter)();
        // From which the building lets the player in; 0 for always.
        int level = 0;
    };
    // Static, because the click handler still reads the table long after this method has returned.
    static constexpr Building buildings[] = {
        {"img_shop", &MainPage::enterShop},
        {"img_ronglian", &MainPage::enterSmithy},
        {"img_activity", &MainPage::entryActivityList, unlocks.activity},
        {"pnl_ground/img_new", &MainPage::enterHallOfFame},
        {"img_cvc", &MainPage::enterHomestead},
        {"img_sky", &MainPage::enterDarkTower, unlocks.darktower},
        {"img_pk", &MainPage::enterArena, unlocks.serverpvp},
        {"img_no", &MainPage::enterClub, unlocks.club},
    };

    // A window lower than the picture crops it evenly.
    const Point lift{0, (stage().gameSize().height - Stage::greatestHeight) / 2};
    std::vector<TapArea> areas;
    for (const Building& building : buildings) {
        Node& icon = ui[building.icon];
        // Half the size is taken from the icon's position to get from its centre to the corner of
        // the area. The lift then follows the cropped picture: in a window 100 lower than the
        // greatest height it is -50.
        areas.push_back(
            {{icon.position() - icon.size().center() + lift, icon.size()}, icon.shared_from_this()});
        // The area above is added whatever the level, so a locked building can still be tapped.
        // That is why entryActivityList, enterDarkTower and enterArena check the level again.
        if (building.level > 0)
            lockBelowLevel(icon, building.level);
    }
    ui_add_click_listenerNew(ui["img_mainGround"], std::move(areas),
                             guard([this](int index) { (this->*buildings[index].enter)(); }));
}

// May be called again at any time: each effect is removed by its tag before it is added, so copies
// do not pile up.
void MainPage::animateTown() {
    Node& town = ui["img_mainGround"];
    for (const auto& [skeleton, tag, order] : ambiences) {
        town.removeChildByTag(tag);
        town.addChild(town.make<SkeletonAnimation>(skeleton), order, tag).play().dock(anchor::center);
    }
}

void MainPage::enterShop() {
    // The shop's content is fetched before the screen changes and travels in the route, so ShopUI
    // can draw at once. The guide mark goes on a refusal too, or it would keep pointing at a
    // building already visited.
    ask(command::GetShopnew{},
        [this](const command::GetShopnew::Reply& reply) {
            screens().switchTo(route::ShopUI{reply.payload});
            removeGuideIcon("shop");
        },
        {.onRefused = [this](const Value&) { removeGuideIcon("shop"); }});
}

void MainPage::enterSmithy() {
    screens().switchTo(route::EquipRonglian{});
    // The mark has to be checked before it is removed, since its presence is what decides whether
    // the guide is shown.
    if (checkGuideIcon("delequipnew")) {
        removeGuideIcon("delequipnew");
        contract<GameUI>().showGuide("delequipnew");
    }
}

void MainPage::entryActivityList() {
    if (!isUnlocked(unlocks.activity, "人物等级{1}级开启活动"))
        return;
    screens().switchTo(route::ActivityList{});
    model().eventMarkers.hideEventDot();
}

void MainPage::enterHallOfFame() {
    toast(_TEXT("排行暂未开启"));
}

void MainPage::enterHomestead() {
    toast(_TEXT("家园系统暂未开放,敬请期待"));
}

void MainPage::enterDarkTower() {
    if (!isUnlocked(unlocks.darktower, "人物等级{1}级开启黑暗之塔"))
        return;
    // A success hands the whole reply to the screen. A newcomer's status is no error either, but
    // opens the screen as a first visit without a reply. Any other status stays in town and shows
    // the message.
    sendCommandAlert("getDarkTowerInfo", {}, [this](const Value& reply) {
        if (reply.succeeded())
            screens().switchTo(route::DarkTower{.reply = reply});
        else if (reply.status() == statusNewcomer)
            screens().switchTo(route::DarkTower{.firstVisit = true});
        else
            toast(reply.message());
    });
}

void MainPage::enterArena() {
    if (isUnlocked(unlocks.serverpvp, "人物等级{1}级开启竞技场"))
        request("getPvp", {}, opensScreen<route::PvpUI>(screens()));
}

void MainPage::enterClub() {
    contract<ClubContract>().openClubScreen();
}

// Just two marks have a building in town. Any other gives null, which setGuideIcon takes as
// nothing to do.
Node* MainPage::buildingOf(std::string_view mark) const {
    if (mark == "shop")
        return &ui["img_shop"];
    return mark == "delequipnew" ? &ui["img_ronglian"] : nullptr;
}

void MainPage::setGuideIcon(std::string_view mark) {
    constexpr Point offset{10, 10};
    if (Node* building = buildingOf(mark))
        UICommon::putGuideMark(building, building->size().center() + offset);
}

bool MainPage::checkGuideIcon(std::string_view mark) {
    return UICommon::hasGuideMark(buildingOf(mark));
}

void MainPage::removeGuideIcon(std::string_view mark) {
    UICommon::removeGuideMark(buildingOf(mark));
}

} // namespace kestrel
