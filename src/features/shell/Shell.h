#pragma once

namespace kestrel {

struct Game;

void installShell(Game& game);

// One for each view, at the end of its source file.
void addMainUI(Game& game);
void addMoreDetail(Game& game);
void addSoundInfo(Game& game);
void addTextDialogs(Game& game);

} // namespace kestrel
