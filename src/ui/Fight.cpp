/*
 * Wraps a fight on the shared overlay in two callbacks. The start callback sets the overlay's
 * order and hides the caller's view; the finish callback undoes both, then hands on the result.
 */
#include "ui/Fight.h"

#include "ui/Game.h"

namespace kestrel {

void playBehindCurtain(Game& game, const BattleRequest& request, FightCurtain curtain,
                       GlobalFighting::OnFinish onFinish) {
    GlobalFighting& overlay = game.contract<BattleContract>().overlay();
    auto onStart = [&game, hide = std::move(curtain.hide), order = curtain.overlayOrder] {
        game.contract<BattleContract>().overlay().setLocalZOrder(order);
        hide();
    };
    // An empty onFinish is allowed: the view still comes back.
    auto comeBack = [&game, showAgain = std::move(curtain.showAgain),
                     onFinish = std::move(onFinish)](const std::optional<ResultData>& outcome) {
        game.contract<BattleContract>().overlay().setLocalZOrder(ZORDER::LAYER_FIGHTING);
        showAgain();
        if (onFinish)
            onFinish(outcome);
    };
    overlay.start(request, std::move(onStart), std::move(comeBack));
}

} // namespace kestrel
