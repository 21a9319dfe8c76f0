#pragma once

#include "server/frame/Call.h"

// The days of the week on which each event and shortcut banner of the reward records is open, from its table.
namespace kestrel::server {

inline constexpr int firstEventGid = 80000;

// 0 while open; else until the day break of its next day open.
Whole secondsUntilOpen(const Visit& visit, const ActivityRow& row);
// Event N's row; refused while the event is closed or not held.
const ActivityRow& requireOpenEvent(Call& call, int number);

} // namespace kestrel::server
