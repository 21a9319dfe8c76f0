#pragma once

namespace kestrel {

struct Game;

void installEvents(Game& game);

void addActivityList(Game& game);
void provideEventContract(Game& game);
void addDrawEvent(Game& game);
void addWheelEvent(Game& game);
void addBossEvent(Game& game);
void addDateEvent(Game& game);
void addCollectCard(Game& game);

} // namespace kestrel
