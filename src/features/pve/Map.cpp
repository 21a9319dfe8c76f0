/*
 * Lists the maps with the highest on top, starts or sweeps their boss fights and plays the opening
 * of the next map. maxmap_ is the best map that the list shows, while the user's umid is the best
 * one reached. After a win that opens a map, finishChallenge() calls advance(), which raises umid
 * and lets maxmap_ trail until the animation ends and setInitData() brings the two together.
 */
#include "features/pve/Map.h"

#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/shell.h"
#include "model/User.h"
#include "platform/Platform.h"
#include "ui/SuitActivation.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr std::array mapsThatAskForRating{21, 41};

} // namespace

void Map::create() {
    loadLayout("res/ui/battle_map.json");
    contract<GameUI>().uinfoLoaded.connect(lifetime, [this] {
        // No redraw while a fight is running; finishChallenge() updates the list afterwards.
        if (!contract<BattleContract>().overlay().isRunning())
            draw();
    });
}

void Map::draw() {
    refreshAttempts();
    // If the best map is unchanged, the list keeps its scroll position. During an unlocking a
    // redraw would cut into the animation, so only the attempts are updated.
    if (maxmap_ == user().umid || unlocking_)
        return;
    setInitData();
    ui.list("map_list").scrollToStart();
}

void Map::refreshAttempts() {
    ui.setText("lbl_left", std::max(user().pvb, 0));
}

Node& Map::getPkBossButton() {
    return itemOf(std::clamp(maxmap_, 1, topMap())).get("btn_pkBoss");
}

int Map::topMap() const {
    // One locked map is shown beyond the best, up to the last. With 60 maps, a best of 5 gives 6,
    // and a best of 60 or 61 gives 60.
    return std::clamp(maxmap_, 0, cfg().getMaxPveMapId() - 1) + 1;
}

Node& Map::itemOf(int mapId) {
    // Rows run downwards from the top map: with 6 on top, map 6 is row 0 and map 1 is row 5.
    // paintItems() uses the same reckoning.
    return ui.list("map_list").row(topMap() - mapId);
}

void Map::setInitData() {
    unlocking_ = false;
    maxmap_ = user().umid;
    refreshAttempts();
    paintItems();
}

void Map::paintItems() {
    ui.list("map_list").showRows(topMap(), [this](Node& item, int index) {
        setItemInfo(item, topMap() - index);
    });
}

// While the clouds part, the list trails the player's best map; a boss that has fallen offers its sweep at
// once.
MapLook Map::lookOf(int mapId) const {
    // With both numbers at 5, map 4 is beaten, 5 newest and 6 locked. While umid is 6 and maxmap_
    // still 5, map 5 counts as beaten and 6 stays locked.
    if (mapId < maxmap_ || (mapId == maxmap_ && mapId < user().umid))
        return MapLook::beaten;
    return mapId == maxmap_ ? MapLook::newest : MapLook::locked;
}

void Map::setItemInfo(const WidgetDelegate& item, int mapId) {
    const MapLook look = lookOf(mapId);
    paintMapItem(item, cfg(), mapId, look);
    // The path from the fallen boss and the clouds of the next map are the unlocking's to move.
    if (!unlocking_ || mapId < maxmap_)
        paintWayOnward(item, look);
    item.setVisible("img_cur", mapId == user().mapid && look != MapLook::locked);

    onClick(item["img_map"], [this, mapId] { select(mapId); });
    item["img_map"].setTouchable(look != MapLook::locked);
    onClick(item["btn_pkBoss"], [this, mapId] {
        // Decided at the tap, from umid as it then is: a beaten boss is swept, any other is
        // fought.
        if (mapId < user().umid)
            VIPpkBoss(mapId);
        else
            pkBoss(mapId);
    });
}

void Map::select(int mapId) {
    BattleUI* page = screens().find<BattleUI>();
    // Compared before mapid is overwritten below; choosing the current map again keeps its
    // statistics.
    if (page && mapId != user().mapid)
        page->resetStatistics();
    user().mapid = mapId;
    screens().switchTo(route::BattleUI{});
    paintItems();
}

void Map::pkBoss(int mapId) {
    UICommon::tryActiveSuit(game, guard([this, mapId](bool) {
                                contract<BattleContract>().overlay().start(
                                    {.type = BattleType::PVB, .mapId = mapId},
                                    guard([this] { --user().pvb; }),
                                    guard([this, mapId](const std::optional<ResultData>& outcome) {
                                        finishChallenge(mapId, outcome);
                                    }));
                            }));
}

// Without an outcome only the challenge is hidden. A loss sets the guide; a win opens a map if the
// outcome names one above maxmap_, and an outcome that names none counts as 0.
void Map::finishChallenge(int mapId, const std::optional<ResultData>& outcome) {
    if (BattleUI* page = screens().find<BattleUI>())
        page->hideChallengeBoss();
    if (!outcome)
        return;
    if (outcome->result != BattleResult::win) {
        contract<GameUI>().setGuide("boss");
        return;
    }
    if (std::ranges::count(mapsThatAskForRating, mapId) > 0)
        contract<Platform>().rateApp();
    if (const int newMapId = outcome->newMapId.value_or(0); newMapId > maxmap_)
        advance(mapId, newMapId);
    else
        refreshAttempts();
}

void Map::advance(int beatenMap, int newMapId) {
    user().umid = newMapId;
    // umid may go past the last map but mapid may not: with 60 maps, a new map of 61 leaves mapid
    // at 60.
    user().mapid = std::min(newMapId, cfg().getMaxPveMapId());
    if (MainUI* mainPage = screens().find<MainUI>())
        mainPage->widget("img_new_gift").setVisible(true);

    // The animation needs the beaten map to be the newest shown and a row above it. Beating the
    // last map has no next row, so the list is simply redrawn.
    if (beatenMap != maxmap_ || beatenMap >= topMap()) {
        setInitData();
        return;
    }
    // Set before painting, so that setItemInfo() leaves the path from the beaten map to the
    // animation and draw() keeps off the list.
    unlocking_ = true;
    paintItems();
    // The value returned by playUnlocking() is the delay before setInitData() ends the unlocking
    // and moves maxmap_ up.
    after(playUnlocking(itemOf(beatenMap), itemOf(beatenMap + 1)), [this] { setInitData(); });
}

} // namespace kestrel
