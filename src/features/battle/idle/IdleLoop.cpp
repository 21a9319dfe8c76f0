/*
 * Runs idle battles as a cycle of states. A one-second timer counts down a rest and then requests
 * a battle; the reply is either shown as a report or replayed by a Fighting, and finishBattle
 * leads back to the rest. battleState_ decides which callbacks may act, and nextStep_ holds the
 * delayed start or finish of the current battle. Loot is credited when the replay ends, less what
 * was sold in bulk during it.
 */
#include "features/battle/idle/IdleLoop.h"

#include "contracts/GameUI.h"
#include "contracts/battle.h"
#include "contracts/shell.h"
#include "core/ErrorReporter.h"
#include "features/battle/replay/ReplayContext.h"
#include "features/battle/replay/RequireBattleData.h"
#include "model/Model.h"
#include "model/battle/CreditPrize.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr auto DEFAULT_MESSAGE = "正在搜寻敌人";
constexpr auto ERROR_MESSAGE = "战斗出错，休息一下继续...";

// In seconds.
constexpr int restAfterReport = 5;
constexpr int restAfterRefusal = 10;
constexpr int restAfterError = 30;
constexpr double shortestRest = 3;
constexpr double longestRest = 60;
constexpr double replayStartDelay = 0.5;
constexpr double finishDelay = 1;
constexpr double failedStartFinishDelay = 0.5;
constexpr double foregroundDelay = 0.1;

} // namespace

IdleLoop::IdleLoop(ReplayContext& replay, Page& page)
    : replay_(replay), game_(replay.game), page_(page), battleTimer_(game_.scheduler),
      nextStep_(game_.scheduler), foregroundCheck_(game_.scheduler) {
    // Ticks in every state, but onBattleTimer acts only in rest, so entering that state is all it
    // takes to schedule the next battle.
    battleTimer_.every(1, [this] { restOnError([this] { onBattleTimer(); }); });
    game_.model.events.soldInBulk.connect(lifetime_,
                                          [this](int quality) { qualitiesSoldMeanwhile_.insert(quality); });
}

void IdleLoop::startNextBattle() {
    if (replay_.debug.DISABLE_PVE || (battleState_ != State::ready && battleState_ != State::rest))
        return;
    CommandOptions failure;
    failure.onError = lifetime_.guard([this](CommandError, const std::string&) {
        doRestAndFight(restAfterError, _TEXT("网络错误, 休息一下再试"));
    });
    // Whatever else keeps the reply from us: an empty one, or an envelope that refuses.
    failure.onFailure = lifetime_.guard([this] {
        // A network error has already moved the loop to rest with its own message and longer wait,
        // which this check keeps.
        if (battleState_ == State::req)
            doRestAndFight(restAfterRefusal, _TEXT(ERROR_MESSAGE));
    });
    const auto onData = [this](const BattleReply& reply) { restOnError([&] { battleHandler(reply); }); };
    BattleProtocol::requireBattleData(game_.commands, {.type = BattleType::PVE, .mapId = game_.user.mapid},
                                      lifetime_.guard(onData), std::move(failure));
    battleState_ = State::req;
}

// The short delay lets the loop catch up after the app returns. A battle still playing is settled
// at once with its known result instead of being watched to the end.
void IdleLoop::onDeviceActive() {
    foregroundCheck_.after(foregroundDelay, [this] {
        if (battleState_ == State::playing)
            finishBattle(fighting_->getResultData());
        // Set after finishBattle, because that computes a rest of its own. With 1, the next tick
        // shows 1 and the one after shows 0 and starts a battle.
        waitCount_ = 1;
    });
}

void IdleLoop::showQuickBattle(const BattleReply& reply) {
    battleData_ = reply;
    showReport(reply, true);
}

void IdleLoop::onBattleTimer() {
    if (battleState_ != State::rest)
        return;
    page_.showRest(waitMessage_, std::max(waitCount_, 0));
    // The count is tested before it is lowered, so a rest of 5 shows 5, 4, 3, 2, 1, 0 and the
    // request goes out on the sixth tick.
    if (waitCount_-- <= 0) {
        battleState_ = State::ready;
        startNextBattle();
    }
}

void IdleLoop::doRestAndFight(int seconds, std::string message) {
    battleState_ = State::rest;
    waitCount_ = seconds;
    waitMessage_ = std::move(message);
}

// The bounds also hold when the wall clock was set meanwhile.
void IdleLoop::prepareForNextBattle(std::string message) {
    const double used = std::floor(game_.getSystemTime()) - fightingStartTime_;
    // Rests for what is left of the longest possible fight plus a second. If that is 20 and 12
    // seconds have passed, the rest is 9; after 25 seconds the sum is -4, which becomes 3.
    const double rest = std::clamp(std::ceil(maxFightingTime_ - used + 1), shortestRest, longestRest);
    doRestAndFight(static_cast<int>(rest), std::move(message));
}

void IdleLoop::restOnError(const Callback& step) {
    if (game_.errors.attempt(step))
        return;
    doRestAndFight(restAfterError, _TEXT(ERROR_MESSAGE));
    game_.messages.show(_TEXT("发生了战斗错误"));
}

void IdleLoop::battleHandler(const BattleReply& reply) {
    if (!BattleProtocol::canFight(reply))
        return doRestAndFight(restAfterRefusal, reply.payload.message());
    battleData_ = reply;
    const std::optional<BattleType> type = BattleProtocol::getBattleType(reply);
    // A reply without a type also differs from both values, so it is replayed as a normal battle.
    if (type != BattleType::OFFLINE && type != BattleType::PVE_QUICK)
        return startNormalBattle(reply);
    showReport(reply, type == BattleType::PVE_QUICK);
    doRestAndFight(restAfterReport, _TEXT(DEFAULT_MESSAGE));
}

void IdleLoop::showReport(const BattleReply& reply, bool quick) {
    const OfflineReport report = OfflineReport::from(reply.record()["log"]);
    game_.dialogs.showDialog(route::BattleReport{report, quick});
}

void IdleLoop::startNormalBattle(const BattleReply& reply) {
    // The state stays req until the replay has started, which keeps startNextBattle from asking
    // for a second battle during the opening.
    fightingStartTime_ = std::floor(game_.getSystemTime());
    qualitiesSoldMeanwhile_.clear();
    page_.showBattleOpening();
    // The reply is captured by value, since the caller's reference need not last until the timer
    // fires.
    nextStep_.after(replayStartDelay, [this, reply] { startFighting(reply); });
}

void IdleLoop::startFighting(const BattleReply& reply) {
    const auto onFinish = [this](const std::optional<ResultData>& result) {
        onFightingFinish(result, finishDelay);
    };
    try {
        fighting_ = std::make_unique<Fighting>(replay_, page_.fieldParent());
        fighting_->start(page_.visibleRect(), reply, {.onFinish = onFinish});
        maxFightingTime_ = fighting_->getMaxFightingTime();
        battleState_ = State::playing;
    } catch (const std::exception& failure) {
        // Null when the constructor itself threw. The state is then still req, and giveUp leads to
        // finishBattle without a result, so the loop rests instead of stalling.
        if (fighting_)
            fighting_->doErrorFinish();
        const auto giveUp = [this] { onFightingFinish(std::nullopt, failedStartFinishDelay); };
        Fighting::reportFailure(game_, failure.what(), reply, lifetime_.guard(giveUp));
    }
}

void IdleLoop::onFightingFinish(const std::optional<ResultData>& result, double delay) {
    // The delay also takes finishBattle, which destroys the Fighting, out of that object's own
    // callback.
    nextStep_.after(delay, [this, result] { finishBattle(result); });
}

// Runs once a battle: it cancels a finish that is still due, and destroys the only source of another.
void IdleLoop::finishBattle(const std::optional<ResultData>& result) {
    battleState_ = State::finishing;
    const bool finished = game_.errors.attempt([&] {
        // The loot comes first, so that no fault in drawing can lose it.
        if (result)
            updateGameUI(result->prize);
        page_.showBattleEnd(result);
        if (result)
            updateBattleStatisticsData();
        prepareForNextBattle(_TEXT(result ? DEFAULT_MESSAGE : ERROR_MESSAGE));
    });
    if (!finished)
        doRestAndFight(restAfterError, _TEXT(ERROR_MESSAGE));
    // Cleared only after prepareForNextBattle has used it. A battle that fails to start then finds
    // 0 here and gets the shortest rest.
    maxFightingTime_ = 0;
    fighting_.reset();
    // Comes last because result may refer to the value captured by the callback in nextStep_.
    nextStep_.stop();
}

void IdleLoop::updateGameUI(BattlePrize prize) {
    // Drops pieces the server has already sold, so the local inventory does not gain them. If
    // quality 2 was sold during the replay, a bulk-sold drop with star 2 goes and one with star 3
    // stays. Coins and experience are untouched.
    std::erase_if(prize.equip, [this](const EquipDrop& drop) {
        return drop.piece.isSoldInBulk() && qualitiesSoldMeanwhile_.contains(drop.piece.star);
    });
    creditPrize(game_.model.inventory, prize);
    game_.contract<GameUI>().loadUinfo();
    if (auto* mainPage = game_.screens.find<MainUI>())
        mainPage->battleFinish(prize.coin, prize.exp);
}

void IdleLoop::updateBattleStatisticsData() {
    const Value record = battleData_.record();
    const std::optional<StatisticsData> statistics = StatisticsData::from(record["stat"]);
    // Without statistics in the record, the previous ones stay in place and on the page.
    if (!statistics)
        return;
    battleStatisticsData_ = statistics;
    if (auto* mainPage = game_.screens.find<MainUI>())
        mainPage->setBattleRate(statistics->winRate);
    page_.showStatistics(*statistics, record["bag"].number());
}

} // namespace kestrel
