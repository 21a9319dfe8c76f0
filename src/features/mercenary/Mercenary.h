#pragma once

namespace kestrel {

struct Game;

void installMercenary(Game& game);

} // namespace kestrel
