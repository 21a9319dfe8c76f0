#pragma once

namespace kestrel {

class ScreenManager;
struct Game;

// One for each view, at the end of its source file.
void addMiningUI(ScreenManager& screens);

void installMining(Game& game);

} // namespace kestrel
