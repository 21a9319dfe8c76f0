#pragma once

namespace kestrel {

struct Game;

void installBag(Game& game);

} // namespace kestrel
