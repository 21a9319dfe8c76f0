// The course of an overlay fight. Its buttons are in OverlayControls.cpp.
#include "features/battle/overlay/BattleOverlay.h"

#include "contracts/GameUI.h"
#include "contracts/shell.h"
#include "core/ErrorReporter.h"
#include "engine/base/Error.h"
#include "engine/scene/Stage.h"
#include "features/battle/replay/ReplayContext.h"
#include "features/battle/replay/RequireBattleData.h"
#include "model/Model.h"
#include "model/battle/CreditPrize.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double stageToastSeconds = 1.2;

void showBottomMenu(Game& game, bool shown) {
    if (MainBtn* menu = game.contract<GameUI>().mainBtn())
        menu->setVisible(shown);
}

} // namespace

// The buttons and the result layer only hold callbacks into this object; the decisions about a
// fight are made here.
BattleOverlay::BattleOverlay(ReplayContext& replay, Node& rootLayer)
    : replay_(replay), game_(replay.game), rootLayer_(rootLayer.shared_from_this()),
      page_(game_, {.speed = [this] { stepSpeed(); },
                    .chat = [this] { toggleChat(); },
                    .finish = [this] { askToSkip(); }}),
      result_(game_, [this] { onResultTapped(); }), tap_(game_.scheduler) {}

void BattleOverlay::create() {
    page_.create();
    page_.showSpeed(currentSpeed_);
    result_.create();
    rootLayer_->addChild(page_.root().shared_from_this());
    // The order of 1 puts the result above the page.
    rootLayer_->addChild(result_.root().shared_from_this(), 1);
    rootLayer_->setVisible(false);
}

void BattleOverlay::onLoginOut() {
    // Drops a running fight without calling its onFinish.
    clear();
    setLocalZOrder(ZORDER::LAYER_FIGHTING);
}

void BattleOverlay::start(const BattleRequest& request, Callback onStart, OnFinish onFinish) {
    if (!onFinish)
        throw Error("A fight of the kind \"{}\" needs a finish callback", commandName(request.type));
    // Copies the request's fields and both callbacks, because the reply arrives after this call
    // has returned.
    const auto onData = [=, this](const BattleReply& reply) {
        start2(request.type, request.mapId, reply, onStart, onFinish);
    };
    CommandOptions failure;
    failure.onServerResponseError = lifetime_.guard(
        [this](const std::string&) { game_.messages.show(_TEXT("请求战斗数据错误，请稍后再试。。。")); });
    BattleProtocol::requireBattleData(game_.commands, request, lifetime_.guard(onData), std::move(failure));
}

void BattleOverlay::start2(BattleType type, int mapId, BattleReply reply, Callback onStart,
                           OnFinish onFinish) {
    // Runs before the reply is examined, so even a refused one closes the previous fight.
    checkLastFightingFinish();
    if (!BattleProtocol::canFight(reply))
        return refuse(type, reply.payload[2], onFinish);

    reply.ShowforbattleType = type;
    // Set before play, which reads the type from it and stores the Fighting in it.
    fight_ = std::make_unique<Fight>(type, std::move(onFinish));
    try {
        play(mapId, reply, onStart);
    } catch (const std::exception& failure) {
        if (fight_->fighting)
            fight_->fighting->doErrorFinish();
        // Guarded by the fight's own lifetime: if another fight has replaced this one by the time
        // the report is done, finish must not end the newcomer.
        Fighting::reportFailure(game_, failure.what(), reply,
                                fight_->lifetime.guard([this] { finish(std::nullopt); }));
    }
}

void BattleOverlay::checkLastFightingFinish() {
    if (!fight_)
        return;
    // The prize has to be credited before clear, which destroys the Fight that holds it. A failure
    // here does not keep the overlay from closing.
    game_.errors.attempt([this] { updateGameUI(); });
    clear();
}

void BattleOverlay::refuse(BattleType type, const Value& reason, const OnFinish& onFinish) const {
    if (!reason.present())
        game_.messages.show(_TEXT("发生了战斗错误"));
    else if (type != BattleType::PVSTEALREPLAY)
        game_.messages.show(reason.text());
    else if (onFinish)
        onFinish(std::nullopt);
}

void BattleOverlay::play(int mapId, const BattleReply& reply, const Callback& onStart) {
    Fighting::Callbacks callbacks;
    callbacks.onStart = [this, onStart] {
        if (onStart)
            onStart();
        open();
    };
    callbacks.onFinish = [this](const std::optional<ResultData>& result) {
        // A result waits on screen for a tap before finish runs; without one there is nothing to
        // show and the fight ends directly.
        result ? showResult(*result) : finish(std::nullopt);
    };
    callbacks.onProgress = [this](int stage) { showStage(stage); };

    // Throws for a kind without a picture, before a Fighting is built.
    page_.showScenery(fight_->type, mapId);
    replay_.debug.decorateBackground(page_.root().get("Image_map"));
    // Stored before start is called, so that the error path in start2 can reach a Fighting that
    // fails while starting.
    fight_->fighting = std::make_unique<Fighting>(replay_, *rootLayer_);
    Fighting& fighting = *fight_->fighting;
    fighting.start(page_.visibleRect(), reply, std::move(callbacks));
    // The outcome is known before the animation plays. A replay leaves this empty, so nothing is
    // credited for it.
    if (!isReplay(fight_->type))
        fight_->unpaidPrize = fighting.getResultData().prize;
    page_.showLabels(fight_->type, mapId, fighting);
}

void BattleOverlay::open() {
    showBottomMenu(game_, false);
    rootLayer_->setVisible(true);
    // The speed may have been chosen before this fight; it takes hold here.
    game_.stage.setTimeScale(currentSpeed_);
}

void BattleOverlay::showStage(int stage) {
    game_.messages.show(_TEXT("第{1}轮", stage), UICommon::White, stageToastSeconds);
    page_.showStage(stage, fight_->fighting->getMaxFightingNum());
}

void BattleOverlay::showResult(const ResultData& result) {
    result_.show(fight_->type, result);
    if (result.result == BattleResult::draw)
        fight_->fighting->hideAllAliveEnemy();
}

void BattleOverlay::onResultTapped() {
    // Leaves the tap handler first, because finish closes the layer that was tapped.
    tap_.after(0, [this] {
        game_.errors.attempt([this] { updateGameUI(); });
        // A copy, since onFinish may start another fight and so destroy the Fighting that the data
        // comes from.
        finish(ResultData(fight_->fighting->getResultData()));
    });
}

// The caller may fail, or start the next fight at once.
void BattleOverlay::finish(const std::optional<ResultData>& result) {
    const Lifetime::Watch thisFight = fight_->lifetime.watch();
    // Moved out first, so it runs at most once and survives the destruction of its Fight. If it
    // starts a new fight, start2 clears this one, the watch expires, and the new fight is left
    // alone.
    if (const OnFinish onFinish = std::exchange(fight_->onFinish, nullptr))
        game_.errors.attempt([&] { onFinish(result); });
    if (!thisFight.expired())
        clear();
}

void BattleOverlay::updateGameUI() {
    // Taken before crediting, so a second call or a throw halfway cannot credit it again.
    if (const std::optional<BattlePrize> prize = std::exchange(fight_->unpaidPrize, std::nullopt)) {
        creditPrize(game_.model.inventory, *prize);
        game_.contract<GameUI>().loadUinfo();
    }
}

void BattleOverlay::clear() {
    // A tap still pending would otherwise find fight_ null.
    tap_.stop();
    fight_.reset();
    page_.removeBackground();
    // Back to normal for the other screens; currentSpeed_ keeps the player's choice.
    game_.stage.setTimeScale(1);
    showBottomMenu(game_, true);
    rootLayer_->setVisible(false);
    result_.hide();
}

} // namespace kestrel
