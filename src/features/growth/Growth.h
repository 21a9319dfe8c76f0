#pragma once

namespace kestrel {

struct Game;

void installGrowth(Game& game);

void addTaskGrow(Game& game);
void addNewFeatures(Game& game);
void addActivity9(Game& game);
void addCDkey(Game& game);
void addHonorShop(Game& game);

} // namespace kestrel
