#pragma once

#include "features/battle/replay/ActionPlayer.h"

namespace kestrel {

struct Game;

// Plays one battle reply under a node, one tick a second. Destroying it takes the fight off the screen and
// cancels everything pending; on-finish may do so.
class Fighting {
public:
    enum class State { created, playing, finish, errorFinish };

    struct Callbacks {
        // Before the first units are shown.
        Callback onStart = {};
        // Once: with the result at the end, or without one when the alert of a playback error is gone.
        std::function<void(const std::optional<ResultData>&)> onFinish = {};
        // As each stage after the first begins: 2, 3, ...
        std::function<void(int stage)> onProgress = {};
    };

    Fighting(ReplayContext& context, Node& parent, int zorder = 0);

    // Throws when the reply holds no battle that can be shown: call doErrorFinish() and reportFailure() then.
    void start(const Rect& visibleRect, const BattleReply& serverData, Callbacks callbacks);
    // Skips to the result: the units take their final values, and nothing more is played.
    void finish();
    void doErrorFinish();
    void setVisible(bool visible) { field_.root().setVisible(visible); }
    void hideAllAliveEnemy() { field_.hideAllAliveEnemy(); }

    State state() const { return state_; }
    // Whether it played to its end; false after a skip.
    bool hasFinish() const { return playedOut_; }
    // The rest throw until start() has read the reply.
    const ResultData& getResultData() const { return data().resultData; }
    double getMaxFightingTime() const { return data().maxFightingTime; }
    int getMaxFightingNum() const { return static_cast<int>(data().stages.size()); }
    // None unless this is a boss battle with an enemy.
    std::optional<int> getBossLv() const;
    std::optional<std::string> getBossName() const;
    const FightingData& data() const;
    BattleField& field() { return field_; }

    static std::string getBattleBGImgPath(int mapId, std::optional<BattleType> type = {});
    // Shows the battle-error alert, and reports the error with the reply.
    // `onGone` runs once, however the alert goes away.
    static void reportFailure(Game& game, const std::string& message, const BattleReply& serverData,
                              Callback onGone);

private:
    const BattleUnit* boss() const;
    void showStage();
    void wait(double seconds);
    void update();
    // False once the last stage is over.
    bool play();
    void startNextFighting();

    ReplayContext& context_;
    Rect visibleRect_;
    BattleReply serverData_;
    Callbacks callbacks_;
    std::optional<FightingData> data_;
    State state_ = State::created;
    std::size_t stage_ = 0;
    std::size_t nextTick_ = 0;
    bool playedOut_ = false;
    // The units as they began, for the debug switch that repeats a fight.
    std::vector<RoleList> backup_;

    BattleField field_;
    ActionPlayer player_;
    TimerSlot stepTimer_;
    Lifetime lifetime_;
};

} // namespace kestrel
