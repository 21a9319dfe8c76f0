#pragma once

#include "features/pve/MapItem.h"
#include "model/battle/BattlePrize.h"
#include "ui/View.h"

namespace kestrel {

struct BossSweep;

// The winding list of maps on the idle page, newest on top: where to idle, and each map's boss.
class Map final : public View {
public:
    using View::View;

    void create() override;
    // Catches up with the player's best map, unless a challenge is about to reveal it.
    void draw();
    void refreshAttempts();
    Node& getPkBossButton();

    // Offers one more attempt; with a map, it is spent at once on sweeping that map.
    void buyMopNum(std::optional<int> mapId);

private:
    int topMap() const;
    Node& itemOf(int mapId);
    void setInitData();
    void paintItems();
    MapLook lookOf(int mapId) const;
    void setItemInfo(const WidgetDelegate& item, int mapId);
    void select(int mapId);

    void pkBoss(int mapId);
    void finishChallenge(int mapId, const std::optional<ResultData>& outcome);
    void advance(int beatenMap, int newMapId);

    void VIPpkBoss(int mapId);
    void sweepWithBoughtAttempt(int mapId);
    void getGift(const BossSweep& sweep);

    // The best map as the list shows it, which trails the player's while the clouds part.
    int maxmap_ = 0;
    bool unlocking_ = false;
};

} // namespace kestrel
