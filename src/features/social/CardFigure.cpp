/*
 * Places a scaled preview of a player on a panel and switches it between idle and attack
 * animations every 5 seconds.
 */
#include "features/social/CardFigure.h"

#include "contracts/battle.h"
#include "model/PlayerDetail.h"
#include "model/battle/RoleAnimationConfig.h"
#include "ui/Game.h"

#include <algorithm>

namespace kestrel {
namespace {

constexpr float figureScale = 0.6F;
constexpr double animationSwitchSeconds = 5;
constexpr float wingedDrop = 15;

} // namespace

CardFigure::CardFigure(Game& game, std::function<bool()> isShown)
    : game_(game), isShown_(std::move(isShown)), switchTimer_(game.scheduler) {}

void CardFigure::build(Node& panel, const PlayerDetailRecord& player) {
    panel.removeAllChildren();
    figure_.reset();
    // Done before the job is checked, so an invalid job leaves an empty panel and no timer
    // running.
    switchTimer_.stop();
    if (!JobId::isValid(player.ujob))
        return;
    // Brings a horse outside the known mounts into range: -1 becomes 0.
    const int horse = std::clamp(player.horse, 0, RoleAnimationConfig::mountCount);
    figure_ = game_.contract<BattleContract>().createHeroPreview({player.ujob, player.sex, horse});
    panel.addChild(figure_, 0)
        .setScale(figureScale)
        .setPosition({panel.width() / 2, RoleAnimationConfig::hasWings(horse) ? -wingedDrop : 0});
    // Starts from idle, so the first switch, after 5 seconds, shows the attack.
    attacking_ = false;
    switchTimer_.every(animationSwitchSeconds, [this] { switchAnimation(); });
}

void CardFigure::switchAnimation() {
    // The timer ends itself once the owner is hidden; only another build starts it again.
    if (!isShown_() || !figure_)
        return switchTimer_.stop();
    attacking_ = !attacking_;
    if (attacking_)
        figure_->showAttackAnimation2();
    else
        figure_->showIdleAnimation();
}

} // namespace kestrel
