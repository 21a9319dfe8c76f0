#pragma once

namespace kestrel {

struct Game;

void installMount(Game& game);

void addPetUpgrade(Game& game);

} // namespace kestrel
