/*
 * Works out the game day from the clock and, when a player is opened for a command, starts a new
 * day if their last one is over.
 */
#include "server/frame/Call.h"

namespace kestrel::server {

namespace {

constexpr Whole dayBreak = 6 * secondsPerHour;

} // namespace

Whole Visit::day() const {
    return (now - dayBreak) / secondsPerDay;
}

// One second before six it gives 1; at six exactly, a whole day.
Whole Visit::secondsToNextDay() const {
    return (day() + 1) * secondsPerDay + dayBreak - now;
}

Call::Call(const Visit& visit, Whole uid) : Visit(visit), player(store.open<Player>(uid)) {
    if (player.today.day < day())
        player.beginDay(day());
}

void Call::requireLevel(int level) const {
    if (player.ulv < level)
        refuse("需要人物等级达到{1}级", level);
}

const VipRow& Call::vip() const {
    return tables.cfg_vip.at(player.vip);
}

} // namespace kestrel::server
