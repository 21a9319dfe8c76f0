/*
 * Works out from a row's first and last weekday whether an event is open today and, if it is not,
 * the seconds left until the day break that opens it.
 */
#include "server/game/EventSchedule.h"

namespace kestrel::server {
namespace {

constexpr Whole daysInWeek = 7;
constexpr Whole firstDayOfWeek = 1; // Monday
// Day 0 began on a Thursday.
constexpr Whole weekdayOfDayZero = 4;

Whole weekday(Whole day) {
    return (day + weekdayOfDayZero - firstDayOfWeek) % daysInWeek + firstDayOfWeek;
}

bool isOpenOn(const ActivityRow& row, Whole day) {
    if (row.from == 0 && row.to == 0)
        return true;
    const Whole today = weekday(day);
    // A range may run past the end of the week: from 6 to 1 is open on days 6, 7 and 1.
    return row.from <= row.to ? today >= row.from && today <= row.to : today >= row.from || today <= row.to;
}

} // namespace

Whole secondsUntilOpen(const Visit& visit, const ActivityRow& row) {
    const Whole today = visit.day();
    if (isOpenOn(row, today))
        return 0;
    Whole days = 1;
    while (days < daysInWeek && !isOpenOn(row, today + days))
        ++days;
    const Whole dayBreak = 6 * secondsPerHour;
    return (today + days) * secondsPerDay + dayBreak - visit.now;
}

const ActivityRow& requireOpenEvent(Call& call, int number) {
    const ActivityRow* row = call.tables.cfg_activity.find(firstEventGid + number);
    // Relies on refuse not returning, since row may be null here and is dereferenced below.
    if (!row || secondsUntilOpen(call, *row) > 0)
        call.refuse("活动尚未开启");
    return *row;
}

} // namespace kestrel::server
