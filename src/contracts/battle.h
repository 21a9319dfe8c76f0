#pragma once

#include "contracts/GuideIconHost.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Node.h"
#include "model/battle/BattleProtocol.h"
#include "model/battle/OfflineReport.h"

namespace kestrel {

namespace route {

// The idle battle page.
struct BattleUI {
    static constexpr auto name = "battleUI";
    bool openMapList = false;
};

// What idle battles sell at once, and whether units show their HP and MP.
struct BattleSet {
    static constexpr auto name = "BattleSet";
};

// Opening it puts the report's pieces into the bag.
struct BattleReport {
    static constexpr auto name = "BattleReport";
    OfflineReport report;
    bool quick = false;
};

struct BattleOfflineDetail {
    static constexpr auto name = "BattleOfflineDetail";
    OfflineReport report;
};

// A boss fight's result in words. Opening it puts the pieces won into the bag.
struct BossFall {
    static constexpr auto name = "BossFall";
    BattleResult result = BattleResult::lost;
    BattlePrize prize = {};
};

} // namespace route

struct HeroLook {
    int job = 1;
    int sex = 1;
    int horse = 0; // the mount's stage; 0 on foot
};

// An animated hero, facing right and standing on the node's position. It starts idle. At scale 1 it is
// about 150 points high, or 230 riding; scaling the node scales rider and mount together.
class HeroPreview : public Node {
public:
    using Node::Node;

    // Each loops until the other is called.
    virtual void showIdleAnimation() = 0;
    virtual void showAttackAnimation2() = 0;
};

// The idle battle page: game.screens.find<BattleUI>(). Its marks are "quickbattle" and "switchmap".
// It follows `user.mapid` by itself.
class BattleUI : public GuideIconHost {
public:
    virtual Node& getSwitchMapButton() = 0;
    // The hint that asks the player to challenge the map boss.
    virtual void showChallengeBoss() = 0;
    virtual void hideChallengeBoss() = 0;
    // Empties the statistics panel, for another map.
    virtual void resetStatistics() = 0;

    virtual bool checkGuideIcon(std::string_view mark) = 0;
    // Whether there was one.
    virtual bool removeGuideIcon(std::string_view mark) = 0;

    // Of the last idle battle that brought any.
    virtual std::optional<StatisticsData> battleStatisticsData() const = 0;
    // The last reply that held a battle or a report.
    virtual const BattleReply& battleData() const = 0;
};

// The overlay on which every fight but the idle one plays, one at a time.
class GlobalFighting {
public:
    // After the tap on the result, with the prize credited; without a result after an error. Never called
    // when the request fails or is refused, nor for a fight that a newer one or the logout ends.
    using OnFinish = std::function<void(const std::optional<ResultData>&)>;

    virtual ~GlobalFighting() = default;

    // Requests the battle and plays it. `onStart`, which may be empty, runs just before the overlay shows.
    virtual void start(const BattleRequest& request, Callback onStart, OnFinish onFinish) = 0;
    // The same for a reply already in hand.
    virtual void start2(BattleType type, int mapId, BattleReply reply, Callback onStart,
                        OnFinish onFinish) = 0;
    // ZORDER::DIALOG + 1 shows a fight above its dialog; set ZORDER::LAYER_FIGHTING again afterwards.
    virtual void setLocalZOrder(int zorder) = 0;

    // From an accepted reply until the overlay closes.
    virtual bool isRunning() const = 0;
    virtual bool hasShowResult() const = 0;
    virtual Node& getResultNode() = 0;
};

// The idle battle loop and the shared battle overlay.
class BattleContract {
public:
    virtual ~BattleContract() = default;

    virtual std::shared_ptr<HeroPreview> createHeroPreview(const HeroLook& look) = 0;

    // Asks for the next idle battle; from then on the loop runs by itself.
    virtual void startNextBattle() = 0;
    // Back in the foreground.
    virtual void onDeviceActive() = 0;
    // After a rise in level, which may raise the overlay's speed.
    virtual void onLvChange(int oldLevel, int newLevel) = 0;

    // Throws outside the game.
    virtual GlobalFighting& overlay() = 0;
};

} // namespace kestrel
