#pragma once

#include "core/Scheduler.h"
#include "features/battle/replay/Fighting.h"

namespace kestrel {

// Asks for a battle, replays it, credits its loot, rests, and asks again, for as long as it exists.
// Every failure ends in a rest too.
class IdleLoop {
public:
    enum class State { ready, req, playing, finishing, rest };

    // Where the loop is seen.
    class Page {
    public:
        virtual ~Page() = default;

        virtual Node& fieldParent() = 0;
        virtual Rect visibleRect() const = 0;

        virtual void showBattleOpening() = 0;
        // Without a result after an error.
        virtual void showBattleEnd(const std::optional<ResultData>& result) = 0;
        virtual void showStatistics(const StatisticsData& statistics, double piecesPerHour) = 0;
        // Once a second.
        virtual void showRest(const std::string& message, int secondsLeft) = 0;
    };

    IdleLoop(ReplayContext& replay, Page& page);

    // Does nothing while a battle is under way.
    void startNextBattle();
    void onDeviceActive();
    // The reply of a quick battle, which leaves the loop as it is.
    void showQuickBattle(const BattleReply& reply);

    const BattleReply& battleData() const { return battleData_; }
    const std::optional<StatisticsData>& battleStatisticsData() const { return battleStatisticsData_; }
    // Null between battles.
    Fighting* fighting() const { return fighting_.get(); }

private:
    void onBattleTimer();
    void doRestAndFight(int seconds, std::string message);
    void prepareForNextBattle(std::string message);
    void restOnError(const Callback& step);

    void battleHandler(const BattleReply& reply);
    void showReport(const BattleReply& reply, bool quick);
    void startNormalBattle(const BattleReply& reply);
    void startFighting(const BattleReply& reply);

    void onFightingFinish(const std::optional<ResultData>& result, double delay);
    void finishBattle(const std::optional<ResultData>& result);
    void updateGameUI(BattlePrize prize);
    void updateBattleStatisticsData();

    ReplayContext& replay_;
    Game& game_;
    Page& page_;

    State battleState_ = State::ready;
    int waitCount_ = 0;
    std::string waitMessage_;
    double fightingStartTime_ = 0;
    double maxFightingTime_ = 0;
    BattleReply battleData_;
    std::optional<StatisticsData> battleStatisticsData_;
    std::unique_ptr<Fighting> fighting_;
    // The server has put a battle's drops into the bag before the replay starts, so a bulk sale takes them
    // too.
    std::set<int> qualitiesSoldMeanwhile_;

    TimerSlot battleTimer_;
    // The delayed start or finish of the current battle.
    TimerSlot nextStep_;
    TimerSlot foregroundCheck_;
    Lifetime lifetime_;
};

} // namespace kestrel
