/*
 * Declares how the mount's page and its upgrade dialog are registered.
 */
#pragma once

namespace kestrel {

class DialogManager;
struct Game;

void installMount(Game& game);

void addPetUpgrade(DialogManager& dialogs);

} // namespace kestrel
