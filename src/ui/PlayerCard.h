#pragma once

#include "contracts/social.h"

namespace kestrel {

struct Game;

// What a tap on a computer-run player says, who has no card: a text key, or nothing at all where empty.
inline constexpr std::string_view computerPlayerHasNoCard = "我是NPC,请不要点我";

// Asks for the player's record with "getPvpDetail" and opens the card, above the named dialog while that is
// still open. A refusal is toasted. A computer-run player has no card: for him the toast is `aboutComputer`,
// and nothing is asked.
void openPlayerCard(Game& game, Whole uid, route::PvpDetail::Mode mode = route::PvpDetail::Mode::plain,
                    std::string_view aboveDialog = {},
                    std::string_view aboutComputer = computerPlayerHasNoCard);

} // namespace kestrel
