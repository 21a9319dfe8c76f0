#pragma once

#include "ui/Fight.h"
#include "ui/SuitActivation.h"
#include "ui/Toolkit.h"

namespace kestrel {

// A screen that starts fights against bosses, first asking whether to wear a complete suit.
template <class RouteType>
class BossScreen : public Fights<Screen<RouteType>> {
public:
    using Fights<Screen<RouteType>>::Fights;

protected:
    using View::game;

    // After the tap on the result, or an error, with the screen back.
    virtual void finishFight(bool won) = 0;

    void fightBoss(const BattleRequest& battle) {
        const auto start = [=, this](bool) {
            this->fight(battle, [this](const std::optional<ResultData>& outcome) {
                finishFight(outcome && outcome->result == BattleResult::win);
            });
        };
        UICommon::tryActiveSuit(game, this->guard(start));
    }
};

} // namespace kestrel
