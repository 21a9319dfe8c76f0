#pragma once

namespace kestrel {

struct Game;

void installEvents(Game& game);

void addActivityList(Game& game);
void provideEventContract(Game& game);

} // namespace kestrel
