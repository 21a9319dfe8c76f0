#pragma once

namespace kestrel {

struct Game;

void installChat(Game& game);

} // namespace kestrel
