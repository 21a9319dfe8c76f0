#pragma once

namespace kestrel {

struct Game;

void installEvents(Game& game);

void addActivityList(Game& game);
void provideEventContract(Game& game);
void addRankingEvents(Game& game);
void addProgressEvents(Game& game);

} // namespace kestrel
