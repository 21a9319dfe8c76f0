#pragma once

namespace kestrel {

struct Game;

void installEquipment(Game& game);

void addEquipUI(Game& game);
void addEquipSuitActivate(Game& game);
void addNewEquipWarm(Game& game);

} // namespace kestrel
