#pragma once

#include "contracts/social.h"

namespace kestrel {

struct Game;

// Asks for the player's record with "getPvpDetail" and opens the card, above the named dialog while that is
// still open. A refusal is toasted; computer-run players have no card, so callers do not ask for theirs.
void openPlayerCard(Game& game, Whole uid, route::PvpDetail::Mode mode = route::PvpDetail::Mode::plain,
                    std::string_view aboveDialog = {});

} // namespace kestrel
