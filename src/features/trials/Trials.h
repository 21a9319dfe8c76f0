#pragma once

namespace kestrel {

struct Game;

void installTrials(Game& game);

void addTrainPartner(Game& game);
void addTrainMap(Game& game);
void addTrainFriend(Game& game);

} // namespace kestrel
