/*
 * Declares how the medals plug into the game: dialogs are added to a DialogManager, while the
 * arrivals need the whole Game.
 */
#pragma once

namespace kestrel {

class DialogManager;
struct Game;

void installMedals(Game& game);

void addMedalArrivals(Game& game);
void addPartnerGetPet(DialogManager& dialogs);
void addPartnerPetup(DialogManager& dialogs);
void addPetHecheng(DialogManager& dialogs);
void addPetTunshi(DialogManager& dialogs);
void addPetbag(DialogManager& dialogs);
void addPetbagSelect(DialogManager& dialogs);

} // namespace kestrel
