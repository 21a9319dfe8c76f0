// The overlay's three buttons: speed, skip and chat.
#include "contracts/chat.h"
#include "engine/scene/Stage.h"
#include "features/battle/overlay/BattleOverlay.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// Either the VIP level or the level opens a speed.
struct FasterSpeed {
    int speed;
    int vip;
    int level;
    std::array<const char*, 2> refusal;
};

// Speeds must run on from 2 without gaps, because stepSpeed looks up the current speed plus one.
// Each also needs a face in OverlayPage::showSpeed.
constexpr std::array fasterSpeeds{
    FasterSpeed{2, 1, 15, {"VIP1及以上或人物等级", "15以上开启2倍加速功能"}},
    FasterSpeed{3, 2, 40, {"VIP2及以上或人物等级", "40以上开启3倍加速功能"}},
};

constexpr int skippingVip = 7;

} // namespace

void BattleOverlay::stepSpeed() {
    // Cycles 1, 2, 3 and back to 1. At speed 2 with VIP 0 and level 20, speed 3 needs VIP 2 or
    // level 40, so the hints appear and the speed drops to 1.
    const auto* next = std::ranges::find(fasterSpeeds, currentSpeed_ + 1, &FasterSpeed::speed);
    if (next == fasterSpeeds.end())
        return changeSpeed(1);
    if (game_.user.vip >= next->vip || game_.user.ulv >= next->level)
        return changeSpeed(next->speed);
    for (const char* line : next->refusal)
        game_.messages.show(_TEXT(line));
    changeSpeed(1);
}

void BattleOverlay::onLvChange(int oldLevel, int newLevel) {
    for (const FasterSpeed& faster : fasterSpeeds)
        if (oldLevel < faster.level && newLevel >= faster.level)
            changeSpeed(std::max(currentSpeed_, faster.speed));
}

void BattleOverlay::changeSpeed(int speed) {
    currentSpeed_ = speed;
    page_.showSpeed(speed);
    // Without a fight the speed is only stored and shown, and open applies it later.
    if (fight_)
        game_.stage.setTimeScale(speed);
}

void BattleOverlay::askToSkip() {
    if (!fight_ || !fight_->fighting || fight_->fighting->state() != Fighting::State::playing)
        return;
    if (isReplay(fight_->type))
        return quickResult();
    if (game_.user.vip < skippingVip) {
        game_.messages.show(_TEXT("VIP7及以上开启"));
        game_.messages.show(_TEXT("快速查看战斗结果功能"));
        return;
    }
    // The dialog may outlast the fight it was opened for, so it carries a watch on that fight.
    game_.alerts.yesno(_TEXT("提示"), plainMessage(_TEXT("是否花费5钻石立即查看战斗结果？")),
                       lifetime_.guard([this, fight = fight_->lifetime.watch()] { payToSkip(fight); }));
}

void BattleOverlay::payToSkip(const Lifetime::Watch& fight) {
    const auto onPaid = [this, fight](const Value&) {
        // The watch is tested first, because fight_ may be null or belong to another fight by the
        // time the reply arrives.
        if (fight.expired() || fight_->fighting->state() != Fighting::State::playing)
            return;
        game_.messages.show(_TEXT("钻石-5"));
        quickResult();
    };
    game_.commands.sendCommand("pay5", {}, toastingRefusals(game_, onPaid));
}

void BattleOverlay::quickResult() {
    // Both callers have checked that the fight is still playing.
    fight_->fighting->setVisible(false);
    fight_->fighting->finish();
}

void BattleOverlay::toggleChat() const {
    // Set on each toggle, since the overlay's own order can change; the chat must lie above it.
    game_.contract<ChatContract>().setLocalZOrder(rootLayer_->order() + 1);
    game_.contract<ChatContract>().switchWindow();
}

} // namespace kestrel
