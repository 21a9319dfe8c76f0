#pragma once

#include "engine/base/Geometry.h"
#include "features/guide/PointingHand.h"

#include <span>
#include <string_view>

namespace kestrel {

struct Game;

struct TutorialStep {
    enum class Kind {
        plain,
        // The target is offered only once the player owns a weapon.
        awaitsWeapon,
        // The target lies in a dialog, so the overlay rises above the dialogs.
        inDialog,
        // No text and no hand: the player watches the boss fight, then taps its result.
        awaitsFightResult,
    };

    // Null when the widget is not there. Two steps point at the overlay's own button.
    Node* (*button)(Game& game, Node& overlay) = nullptr;
    // A translation key.
    std::string_view text;
    // Moves the text box clear of the target.
    Point offset;
    Kind kind = Kind::plain;
    Hand hand = Hand::plain;
    // Starts when the target is pressed.
    std::string_view music;
};

// Of a stage from 1; none for any other number.
std::span<const TutorialStep> tutorialSteps(int stage);

} // namespace kestrel
