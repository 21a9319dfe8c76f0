#pragma once

#include "contracts/battle.h"
#include "ui/DialogManager.h"
#include "ui/ScreenManager.h"
#include "ui/ZOrder.h"

#include <type_traits>

namespace kestrel {

// How the view that starts a fight steps aside for it.
struct FightCurtain {
    Callback hide;
    Callback showAgain;
    // Of the overlay while the fight plays.
    int overlayOrder = ZORDER::LAYER_FIGHTING;
};

// Plays the fight on the shared overlay, behind the curtain. The overlay's order is restored before onFinish.
void playBehindCurtain(Game& game, const BattleRequest& request, FightCurtain curtain,
                       GlobalFighting::OnFinish onFinish);

// A dialog or a screen that starts fights on the shared overlay: Fights<Dialog<route::X>>.
template <class Base>
class Fights : public Base {
public:
    using Base::Base;

protected:
    static constexpr bool isScreen = std::is_base_of_v<ScreenBase, Base>;

    // The view hides while the fight plays, above the dialogs when it is one, and shows again before
    // onFinish, which gets the result, or nothing after an error. A refused fight is toasted and changes
    // nothing. onStart runs as the fight begins to play, once the view has hidden.
    void fight(const BattleRequest& request, GlobalFighting::OnFinish onFinish, Callback onStart = {}) {
        FightCurtain curtain{
            .hide = this->guard([this, onStart = std::move(onStart)] {
                this->root().setVisible(false);
                if (onStart)
                    onStart();
            }),
            .showAgain = this->guard([this] { this->root().setVisible(isStillOpen()); }),
            .overlayOrder = isScreen ? ZORDER::LAYER_FIGHTING : ZORDER::DIALOG + 1,
        };
        GlobalFighting::OnFinish guarded;
        if (onFinish)
            guarded = this->guard(std::move(onFinish));
        playBehindCurtain(this->game, request, std::move(curtain), std::move(guarded));
    }

private:
    bool isStillOpen() const {
        if constexpr (isScreen)
            return this->screens().getCurUIName() == Base::Route::name;
        else
            return true;
    }
};

} // namespace kestrel
