#pragma once

#include "core/Scheduler.h"
#include "features/battle/replay/BattleField.h"

#include <deque>

namespace kestrel {

// Acts out ticks on a field: changes the units and shows it. Only hits wait, for their effect to arrive.
class ActionPlayer {
public:
    ActionPlayer(ReplayContext& context, BattleField& field);

    // Throws for an action, a unit or an effect that does not exist.
    void play(const Tick& tick);
    // Lands at once the hits that are still on their way.
    void landPendingHits();

private:
    using Actor = BattleField::Actor;

    struct PendingHit {
        Actor* attacker;
        Actor* defender;
        Hit hit;
    };

    void doAction(const Attack& attack);
    void doAction(const BuffTrigger& trigger);
    void doAction(const BuffResist& resist);
    void doAction(const BuffState& state);
    static void doAction(const UnknownAction& unknown);
    void updateTargetState(const PendingHit& pending) const;
    Actor& actor(int id, std::string_view part);

    ReplayContext& context_;
    const ConfigData& config_;
    BattleField& field_;
    std::deque<PendingHit> pendingHits_;
    TimerSlot hitTimer_;
};

} // namespace kestrel
