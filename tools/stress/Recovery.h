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

} // namespace kestrel
