/*
 * Puts a padlock with the required level on a control and dims it while the player's level is too
 * low. The check runs at once and again on each uinfoLoaded, so the gate goes once the level is
 * reached.
 */
#include "contracts/GameUI.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/View.h"

namespace kestrel {
namespace {

constexpr int gateOrder = 100;
constexpr int gateTag = 9990;
constexpr Rgb undimmed{255, 255, 255};
constexpr Rgb dimmed{150, 140, 130};

void showGate(const Game& game, Node& control, int level, Padlock place) {
    // The tag finds the gate of an earlier run, so a repeated refresh adds no second one.
    Node* gate = control.childByTag(gateTag);
    const bool locked = game.user.ulv < level;
    if (!locked) {
        if (gate) {
            gate->removeFromParent();
            control.setColor(undimmed);
        }
        return;
    }
    if (!gate) {
        gate = &control.addChild(game.layouts.load("res/ui/level-gate.json"), gateOrder, gateTag);
        if (place == Padlock::onTopEdge)
            gate->dock(anchor::top, {0, gate->height() / 2});
        else
            gate->dock(anchor::center);
        control.setColor(dimmed);
    }
    gate->get<Label>("lbl_level_gate").setText(_TEXT("{1}级", level));
}

} // namespace

void View::lockBelowLevel(Node& control, int level, Padlock place) {
    const auto refresh = [this, &control, level, place] { showGate(game, control, level, place); };
    refresh();
    // The control is held by reference, so it must live as long as the view's lifetime keeps this
    // connection.
    contract<GameUI>().uinfoLoaded.connect(lifetime, refresh);
}

} // namespace kestrel
