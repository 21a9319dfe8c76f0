/*
 * Limits how many contests a player is paid for each day, with a separate day and count for each
 * kind of contest.
 */
#include "server/game/ClubContests.h"

namespace kestrel::server {
namespace {

int paidEachDay(Contest contest) {
    return contest == Contest::teamBattle ? 3 : 7;
}

} // namespace

void describe(Archive& field, ContestDays& days) {
    field("day", days.day);
    field("paid", days.paid);
}

bool takePaidContest(Visit& visit, Whole uid, Contest contest) {
    ContestDays& days = visit.store.open<ContestDays>(uid);
    const int key = static_cast<int>(contest);
    if (days.day[key] != visit.day()) {
        days.day[key] = visit.day();
        days.paid[key] = 0;
    }
    // A refusal leaves the count as it is; each true uses up one payment, so call this once for
    // each.
    if (days.paid[key] >= paidEachDay(contest))
        return false;
    ++days.paid[key];
    return true;
}

} // namespace kestrel::server
