#include "server/game/EventCalendar.h"

namespace kestrel::server {
namespace {

constexpr Whole daysInWeek = 7;
constexpr Whole firstDayOfWeek = 1; // Monday
// Day 0 began on a Thursday.
constexpr Whole weekdayOfDayZero = 4;
constexpr Whole dayBreak = 6 * secondsPerHour;

Whole weekday(Whole day) {
    return (day + weekdayOfDayZero - firstDayOfWeek) % daysInWeek + firstDayOfWeek;
}

bool isOpenOn(const ActivityRow& row, Whole day) {
    if (row.from == 0 && row.to == 0)
        return true;
    const Whole today = weekday(day);
    return row.from <= row.to ? today >= row.from && today <= row.to : today >= row.from || today <= row.to;
}

// How many days from the first on, a step apart, are open (or closed) in a row, short of a week.
Whole daysInARow(const ActivityRow& row, Whole first, Whole step, bool open) {
    Whole days = 0;
    while (days < daysInWeek - 1 && isOpenOn(row, first + days * step) == open)
        ++days;
    return days;
}

Whole dayBreakOf(Whole day) {
    return day * secondsPerDay + dayBreak;
}

} // namespace

const ActivityRow* eventRow(const Visit& visit, int number) {
    return visit.tables.cfg_activity.find(firstEventGid + number);
}

Whole secondsUntilOpen(const Visit& visit, const ActivityRow& row) {
    const Whole today = visit.day();
    if (isOpenOn(row, today))
        return 0;
    return dayBreakOf(today + 1 + daysInARow(row, today + 1, 1, false)) - visit.now;
}

Whole secondsUntilClosed(const Visit& visit, const ActivityRow& row) {
    const Whole today = visit.day();
    if (!isOpenOn(row, today))
        return -1;
    // An event of every day closes at the end of the week.
    return dayBreakOf(today + 1 + daysInARow(row, today + 1, 1, true)) - visit.now;
}

Whole secondsSinceOpened(const Visit& visit, const ActivityRow& row) {
    const Whole today = visit.day();
    if (!isOpenOn(row, today))
        return -1;
    return visit.now - dayBreakOf(today - daysInARow(row, today - 1, -1, true));
}

const ActivityRow& openEvent(const Visit& visit, int number) {
    const ActivityRow* row = eventRow(visit, number);
    if (!row || secondsUntilOpen(visit, *row) > 0)
        visit.refuse("活动尚未开启");
    return *row;
}

} // namespace kestrel::server
