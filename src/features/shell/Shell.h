#pragma once

namespace kestrel {

struct Game;

void installShell(Game& game);

// One for each view, at the end of its source file.
void addSoundInfo(Game& game);

} // namespace kestrel
