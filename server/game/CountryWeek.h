#pragma once

#include "server/frame/Call.h"

// The country-war week on the server's clock, in UTC: weeks begin on Monday at midnight.
namespace kestrel::server {

enum class Weekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

// Weeks counted from the first Monday of Unix time.
Whole weekOf(Whole now);
// That moment of the week, as Unix time.
Whole momentOf(Whole week, Weekday day, int hour, int minute = 0);

// Keeps the action waiting for the first moment after now of those that each week gives, this week's or a
// later one's: how an event of the week moves on whether anyone asks or not.
void doAtNextMoment(Visit& visit, const char* action,
                    const std::function<std::vector<Whole>(Whole week)>& momentsOf);

} // namespace kestrel::server
