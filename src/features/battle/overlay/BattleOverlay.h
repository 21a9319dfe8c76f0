#pragma once

#include "contracts/battle.h"
#include "core/Scheduler.h"
#include "features/battle/overlay/OverlayPage.h"
#include "features/battle/overlay/ResultLayer.h"
#include "features/battle/replay/Fighting.h"

namespace kestrel {

// Plays one fight at a time above the screens, at the player's speed, and credits its prize exactly once.
class BattleOverlay final : public GlobalFighting {
public:
    BattleOverlay(ReplayContext& replay, Node& rootLayer);

    void create();
    void onLoginOut();
    void onLvChange(int oldLevel, int newLevel);

    void start(const BattleRequest& request, Callback onStart, OnFinish onFinish) override;
    void start2(BattleType type, int mapId, BattleReply reply, Callback onStart, OnFinish onFinish) override;
    void setLocalZOrder(int zorder) override { rootLayer_->setOrder(zorder); }

    bool isRunning() const override { return fight_ != nullptr; }
    bool hasShowResult() const override { return result_.root().visible(); }
    Node& getResultNode() override { return result_.root(); }

private:
    // From an accepted reply until the overlay closes.
    struct Fight {
        BattleType type;
        OnFinish onFinish;
        std::unique_ptr<Fighting> fighting = {};
        // Known from the start. Crediting takes it away.
        std::optional<BattlePrize> unpaidPrize = {};
        // Whatever is asked for one fight must not reach the next.
        Lifetime lifetime = {};
    };

    void checkLastFightingFinish();
    void refuse(BattleType type, const Value& reason, const OnFinish& onFinish) const;
    void play(int mapId, const BattleReply& reply, const Callback& onStart);
    void open();
    void showStage(int stage);
    void showResult(const ResultData& result);
    void onResultTapped();
    void finish(const std::optional<ResultData>& result);
    void updateGameUI();
    void clear();

    void stepSpeed();
    void changeSpeed(int speed);
    void askToSkip();
    void payToSkip(const Lifetime::Watch& fight);
    void quickResult();
    void toggleChat() const;

    ReplayContext& replay_;
    Game& game_;
    const NodePtr rootLayer_;
    OverlayPage page_;
    ResultLayer result_;
    int currentSpeed_ = 1;
    std::unique_ptr<Fight> fight_;
    TimerSlot tap_;
    Lifetime lifetime_;
};

} // namespace kestrel
