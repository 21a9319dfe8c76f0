/*
 * Turns Unix seconds into weeks counted from a Monday and back, and queues an action for the next
 * weekly moment by walking the weeks from the current one.
 */
#include "server/game/CountryWeek.h"

#include "server/frame/Deferred.h"

namespace kestrel::server {
namespace {

constexpr Whole secondsPerWeek = 7 * secondsPerDay;
// Unix time began on a Thursday; the Monday after it.
constexpr Whole firstMonday = 4 * secondsPerDay;

} // namespace

Whole weekOf(Whole now) {
    return (now - firstMonday) / secondsPerWeek;
}

Whole momentOf(Whole week, Weekday day, int hour, int minute) {
    return firstMonday + week * secondsPerWeek + static_cast<Whole>(day) * secondsPerDay + hour * 3600 +
           minute * 60;
}

void doAtNextMoment(Visit& visit, const char* action,
                    const std::function<std::vector<Whole>(Whole week)>& momentsOf) {
    // The loop has no last week: momentsOf must give a later moment in some week, or it never
    // ends.
    for (Whole week = weekOf(visit.now);; ++week)
        for (const Whole moment : momentsOf(week))
            if (moment > visit.now)
                return doLater(visit, moment - visit.now, action, 0);
}

} // namespace kestrel::server
