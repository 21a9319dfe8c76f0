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

} // namespace kestrel
