#pragma once

namespace kestrel {

class Stage;

// The back key on a desktop first steps back out of what lies on top: it taps the cancel button of the
// alert, or else the close button of the dialog, that a player can reach. False when there is none.
bool tapWayBack(Stage& stage, bool alertShown);

} // namespace kestrel
