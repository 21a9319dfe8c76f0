#pragma once

namespace kestrel {

struct Game;

void installChat(Game& game);
void addChatSet(Game& game);
void addChatRecent(Game& game);

} // namespace kestrel
