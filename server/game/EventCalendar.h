#pragma once

#include "server/frame/Call.h"

// The events' week on the server's clock: each is open from one day of the week to another, by the table of
// events, and a day begins at 06:00 UTC.
namespace kestrel::server {

inline constexpr int firstEventGid = 80000;

// Null for an event that the table does not hold.
const ActivityRow* eventRow(const Visit& visit, int number);
// 0 while open; else until the day break of its next day open.
Whole secondsUntilOpen(const Visit& visit, const ActivityRow& row);
// While open, until the day break that closes it; -1 while closed.
Whole secondsUntilClosed(const Visit& visit, const ActivityRow& row);
// While open, since the day break that opened it; -1 while closed.
Whole secondsSinceOpened(const Visit& visit, const ActivityRow& row);
// Refuses while the event is closed or not held, and gives its row.
const ActivityRow& openEvent(const Visit& visit, int number);

} // namespace kestrel::server
