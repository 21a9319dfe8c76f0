#pragma once

#include "server/frame/Call.h"

// When the events of the event list are open, by the days of their table.
namespace kestrel::server {

// Refuses while event N, 1 to 17, is closed or not held.
void requireEventOpen(Call& call, int number);

} // namespace kestrel::server
