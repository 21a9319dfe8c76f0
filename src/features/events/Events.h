#pragma once

namespace kestrel {

struct Game;

void installEvents(Game& game);

void addActivityList(Game& game);
void provideEventContract(Game& game);
void addRechargeEvents(Game& game);
void addTierEvents(Game& game);
void addPackEvents(Game& game);
void addDormantDialogs(Game& game);
void addDormantGift(Game& game);
void addRankingEvents(Game& game);
void addProgressEvents(Game& game);
void addDrawEvent(Game& game);
void addWheelEvent(Game& game);
void addBossEvent(Game& game);
void addDateEvent(Game& game);
void addCollectCard(Game& game);

} // namespace kestrel
