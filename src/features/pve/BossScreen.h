#pragma once

#include "contracts/battle.h"
#include "ui/SuitActivation.h"
#include "ui/Toolkit.h"

namespace kestrel {

// A screen that starts fights on the overlay, and is not drawn beneath them.
template <class RouteType>
class BossScreen : public Screen<RouteType> {
public:
    explicit BossScreen(Game& context) : Screen<RouteType>(context) {}

protected:
    using View::game;

    // After the tap on the result, or an error, with the screen back.
    virtual void finishFight(bool won) = 0;

    void fight(const BattleRequest& battle) {
        const auto hide = this->guard([this] { this->root().setVisible(false); });
        const auto comeBack = this->guard([this](const std::optional<ResultData>& outcome) {
            this->root().setVisible(game.screens.getCurUIName() == RouteType::name);
            finishFight(outcome && outcome->result == BattleResult::win);
        });
        const auto start = [=, this](bool) {
            game.template contract<BattleContract>().overlay().start(battle, hide, comeBack);
        };
        UICommon::tryActiveSuit(game, this->guard(start));
    }
};

} // namespace kestrel
