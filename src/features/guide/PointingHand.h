#pragma once

#include "engine/scene/Action.h"

namespace kestrel {

class Node;

// The plain hand points up and left, or is mirrored to stay on the screen; the rotated one points down and
// left.
enum class Hand { plain, rotated };

// Taps the target's centre, sending out a wave each time, until it is removed.
void showPointingHand(Node& target, Hand kind = Hand::plain);
void removePointingHand(Node& target);

// The slow swell of a guide's word that waits for the player, for ever.
Action pulse();

} // namespace kestrel
