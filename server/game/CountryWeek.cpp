#include "server/game/CountryWeek.h"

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

} // namespace kestrel::server
