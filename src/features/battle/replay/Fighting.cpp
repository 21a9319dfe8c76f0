/*
 * Turns a server reply into stages of ticks and plays them on a timer until the last stage is
 * over, the fight is skipped or a tick throws. After start() has shown the first stage, each
 * update() calls play(), which plays one tick or opens the next stage and then sets the next wait.
 * stage_ and nextTick_ mark the first tick not yet played, which is where finish() settles from.
 */
#include "features/battle/replay/Fighting.h"

#include "core/ErrorReporter.h"
#include "core/Lang.h"
#include "engine/base/Error.h"
#include "features/battle/replay/ReplayContext.h"
#include "model/battle/RoleAnimationConfig.h"
#include "ui/AlertManager.h"
#include "ui/Colors.h"
#include "ui/Game.h"

namespace kestrel {
namespace {

constexpr double tickSeconds = 1;
constexpr double stageOpeningSeconds = 2;

// A unit of a later stage that cannot be drawn must not wait for its stage to fail.
void checkPictures(const FightingData& data) {
    for (const auto& stage : data.stages)
        for (const BattleUnit& unit : stage.roleList)
            RoleAnimationConfig::getAniIndex(unit.picIndex);
}

} // namespace

// player_ is built on field_, so field_ must stay declared before it.
Fighting::Fighting(ReplayContext& context, Node& parent, int zorder)
    : context_(context), field_(context, parent, zorder), player_(context, field_),
      stepTimer_(context.game.scheduler) {}

void Fighting::start(const Rect& visibleRect, const BattleReply& serverData, Callbacks callbacks) {
    if (data_)
        throw Error("a fight is started once");
    // Reading and checking may both throw, so they work on a local: after a failure data_ is still
    // empty and data() goes on throwing.
    FightingData analysed = BattleProtocol::analyse(serverData, context_.game.cfg);
    checkPictures(analysed);
    data_ = std::move(analysed);
    serverData_ = serverData;
    visibleRect_ = visibleRect;
    callbacks_ = std::move(callbacks);
    // Dressing up comes before the backup, so a repeated fight keeps the debug look.
    for (auto& stage : data_->stages) {
        context_.debug.dressUp(stage.roleList);
        if (context_.debug.enableForeverFighting)
            backup_.push_back(stage.roleList);
    }

    setVisible(true);
    if (callbacks_.onStart)
        callbacks_.onStart();
    showStage();
    context_.debug.decorateField(field_.root(), visibleRect_);
    state_ = State::playing;
    wait(tickSeconds);
}

void Fighting::finish() {
    if (state_ != State::playing)
        return;
    state_ = State::finish;
    stepTimer_.stop();
    player_.landPendingHits();
    // Ticks before nextTick_ have been played already. A skip in the second of three stages with
    // nextTick_ at 4 settles that stage from 4 and the third from 0.
    for (std::size_t stage = stage_; stage < data_->stages.size(); ++stage)
        BattleProtocol::settle(data_->stages[stage], stage == stage_ ? nextTick_ : 0, context_.game.cfg);
    // The callback may destroy this object, so a copy of it is called and no member is touched
    // afterwards.
    if (const auto onFinish = callbacks_.onFinish)
        onFinish(data_->resultData);
}

void Fighting::doErrorFinish() {
    state_ = State::errorFinish;
    stepTimer_.stop();
}

const FightingData& Fighting::data() const {
    if (!data_)
        throw Error("the fight has not started");
    return *data_;
}

const BattleUnit* Fighting::boss() const {
    const RoleList& roles = data().stages[stage_].roleList;
    const auto first = std::ranges::find(roles, SIDE_ENEMY, &BattleUnit::side);
    const bool vsBoss = data().battleType && BattleProtocol::isVsBoss(*data().battleType);
    return vsBoss && first != roles.end() ? &*first : nullptr;
}

std::optional<int> Fighting::getBossLv() const {
    return boss() ? std::optional(boss()->lv) : std::nullopt;
}

std::optional<std::string> Fighting::getBossName() const {
    return boss() ? std::optional(boss()->name) : std::nullopt;
}

std::string Fighting::getBattleBGImgPath(int mapId, std::optional<BattleType> type) {
    constexpr int arena = 1004, landscapes = 4;
    const bool inArena = type == BattleType::PVT || type == BattleType::PVP || type == BattleType::PET;
    // The double remainder keeps negative ids in range: -1 gives 3, and 6 gives map_002.jpg. Arena
    // types ignore mapId.
    return fmt::format("res/battle/map/map_{:03}.jpg",
                       inArena ? arena : (mapId % landscapes + landscapes) % landscapes);
}

void Fighting::reportFailure(Game& game, const std::string& message, const BattleReply& serverData,
                             Callback onGone) {
    // Any other alert or a return to the foreground removes the alert without a word, so it is watched.
    Scheduler& scheduler = game.scheduler;
    // Shared because goOn needs the handle before the watch is scheduled. Whichever way goOn is
    // reached, it cancels the watch first and so runs once.
    const auto watch = std::make_shared<TimerHandle>();
    const Callback goOn = [&scheduler, watch, onGone = std::move(onGone)] {
        scheduler.unscheduleGlobal(*watch);
        if (onGone)
            onGone();
    };
    const AlertId alert =
        game.alerts.ok(_TEXT("很抱歉，战斗错误"), {RTE(message, 20, UICommon::White)}, goOn);
    *watch = scheduler.scheduleUpdateGlobal([&game, alert, goOn] {
        if (!game.alerts.isShowing(alert))
            goOn();
    });
    game.errors.reportError(message, std::nullopt, "battleData = " + serverData.payload.dump());
}

void Fighting::showStage() {
    const bool singleStage = BattleProtocol::getBattleLogType(serverData_) == BattleLogType::SINGLE;
    nextTick_ = 0;
    field_.showRole(data_->stages[stage_].roleList, visibleRect_,
                    singleStage ? serverData_.ShowforbattleType : std::nullopt);
}

// Each wait starts afresh, so a long frame plays one tick and the later ones do not catch up.
void Fighting::wait(double seconds) {
    stepTimer_.after(seconds, [this] { update(); });
}

void Fighting::update() {
    try {
        // A throw skips this assignment, so playedOut_ stays false and finish() below is not
        // called after an error.
        playedOut_ = !play();
    } catch (const std::exception& failure) {
        doErrorFinish();
        reportFailure(context_.game, failure.what(), serverData_,
                      lifetime_.guard([onFinish = callbacks_.onFinish] {
                          if (onFinish)
                              onFinish(std::nullopt);
                      }));
    }
    if (playedOut_)
        finish();
}

bool Fighting::play() {
    // Hits of the previous tick must land before the next tick or stage changes the units.
    player_.landPendingHits();
    const ActionList& ticks = data_->stages[stage_].actionList;
    if (nextTick_ < ticks.size()) {
        player_.play(ticks[nextTick_++]);
        wait(tickSeconds);
        return true;
    }
    // A filled backup_ means that the fight repeats, so it does not end by itself.
    if (stage_ + 1 == data_->stages.size() && backup_.empty())
        return false;
    startNextFighting();
    return true;
}

void Fighting::startNextFighting() {
    // Wraps after the last stage: of three, index 2 goes to 0. This happens only with a backup, as
    // play() ends the fight otherwise.
    stage_ = (stage_ + 1) % data_->stages.size();
    // Overwrites the units in place, so references to them stay valid.
    if (!backup_.empty())
        std::ranges::copy(backup_[stage_], data_->stages[stage_].roleList.begin());
    if (stage_ > 0 && callbacks_.onProgress)
        callbacks_.onProgress(static_cast<int>(stage_) + 1);
    showStage();
    wait(stageOpeningSeconds);
}

} // namespace kestrel
