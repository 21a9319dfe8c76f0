#pragma once

#include "core/Numbers.h"

#include <string>
#include <string_view>

// Durations as text. The worded forms leave out units that count 0.
namespace kestrel::UICommon {

// "01:02:05"; the hours are not capped.
std::string timeFormatNumber(double seconds);
// Hours, minutes and always the seconds, with their fraction: "1h 2m 5s".
std::string timeFormat(double seconds);
// Hours and minutes; "0m" below a minute.
std::string timeFormatNoDay(double seconds);
// Days, hours and minutes; "0m" below a minute.
std::string timeFormatMin(double seconds);
// Days and hours; "" below an hour.
std::string timeFormatHour(double seconds);
// A count of days, "{1}天": one day in the singular where the language has one.
std::string dayCount(Whole days);
// From "1s ago" to "30m ago".
std::string timeAgoStr(double seconds);

} // namespace kestrel::UICommon
