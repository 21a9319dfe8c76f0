#pragma once

#include "tools/drive/Driver.h"

namespace kestrel {

// From wherever the player is, by what a player can do: closing things, the back key, logging in again.
// Throws when there is no way.
void returnToMainPage(Driver& player);

// Stays on the main page until the idle loop has asked for another battle, and throws if it does not.
void awaitNextIdleBattle(Driver& player);

// Stays on the main page until an idle battle has just been credited, when the server is owed nothing.
void awaitEndOfIdleBattle(Driver& player);

// Lets what is under way be credited, without leaving the view: a fight on the overlay is sat through and
// its result tapped, and the idle battle under way is awaited to its end. Goes on at once where no idle
// battle is under way, and when none ends within two battles' time, as where a view has paused the loop.
void settleCreditsWhereItStands(Driver& player);

// The festival fiend's fight pauses while its dialog is closed, and credits what the summon won when the
// fiend falls. Where a summon was made, this opens the dialog again, waits for the fall and returns to the
// main page.
void finishPausedSummon(Driver& player);

} // namespace kestrel
