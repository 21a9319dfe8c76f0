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
    Whole days = 1;
    while (days < daysInWeek && !isOpenOn(row, today + days))
        ++days;
    return dayBreakOf(today + days) - visit.now;
}

Whole secondsUntilClosed(const Visit& visit, const ActivityRow& row) {
    const Whole today = visit.day();
    if (!isOpenOn(row, today))
        return -1;
    // An event of every day closes at the end of the week.
    Whole days = 1;
    while (days < daysInWeek && isOpenOn(row, today + days))
        ++days;
    return dayBreakOf(today + days) - visit.now;
}

Whole secondsSinceOpened(const Visit& visit, const ActivityRow& row) {
    const Whole today = visit.day();
    if (!isOpenOn(row, today))
        return -1;
    Whole days = 0;
    while (days < daysInWeek - 1 && isOpenOn(row, today - days - 1))
        ++days;
    return visit.now - dayBreakOf(today - days);
}

const ActivityRow& openEvent(const Visit& visit, int number) {
    const ActivityRow* row = eventRow(visit, number);
    if (!row || secondsUntilOpen(visit, *row) > 0)
        visit.refuse("活动尚未开启");
    return *row;
}

} // namespace kestrel::server
