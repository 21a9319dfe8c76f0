#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// Gives the player a title of cfg_chenghao that he does not hold yet, and mails him the news.
void earnTitle(Call& call, int titleId);

} // namespace kestrel::server
