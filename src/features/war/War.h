#pragma once

namespace kestrel {

struct Game;

void installWar(Game& game);

void addPetvpet(Game& game);
void addPetOrder(Game& game);

} // namespace kestrel
