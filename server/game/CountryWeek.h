#pragma once

#include "server/frame/Call.h"

// The country-war week on the server's clock, in UTC: weeks begin on Monday at midnight.
namespace kestrel::server {

enum class Weekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

// Weeks counted from the first Monday of Unix time.
Whole weekOf(Whole now);
// That moment of the week, as Unix time.
Whole momentOf(Whole week, Weekday day, int hour, int minute = 0);

} // namespace kestrel::server
