#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// What the card of another player shows, computer-run or not: [status, uinfo, uequip, worn pieces].
Json playerCard(Visit& visit, const Player& player);

} // namespace kestrel::server
