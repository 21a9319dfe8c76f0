#pragma once

#include "server/frame/Call.h"

// What each player topped up in the store, day by day, for the top-up events; and their week, which begins
// on Monday at the day break.
namespace kestrel::server {

// Once for each payment that the store confirms, with the diamonds that it bought and its price. A payment of
// the store offer's price also brings the offer's gift, by mail, once a day.
void recordTopUp(Call& call, Whole diamonds, double price);

// The number of the week's first day, and the moment it ends.
Whole eventWeekFirstDay(const Visit& visit);
Whole eventWeekEnd(const Visit& visit);

// The diamonds topped up from that day on, and on how many days.
Whole diamondsToppedUpSince(Call& call, Whole firstDay);
int daysToppedUpSince(Call& call, Whole firstDay);

// Up to `most` players who topped up the most this week, most first.
std::vector<std::string> weeksTopToppers(Visit& visit, std::size_t most);

} // namespace kestrel::server
