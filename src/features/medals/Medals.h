#pragma once

namespace kestrel {

struct Game;

void installMedals(Game& game);

void addMedalArrivals(Game& game);
void addPartnerGetPet(Game& game);
void addPartnerPetup(Game& game);
void addPetHecheng(Game& game);
void addPetTunshi(Game& game);
void addPetbag(Game& game);
void addPetbagSelect(Game& game);

} // namespace kestrel
