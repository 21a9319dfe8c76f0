/*
 * Reaches the two mercenary contests by tapping through the hire screen, and moves the clock
 * forward to a chosen weekday.
 */
#include "tools/drive/MercenaryContests.h"

#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr double secondsPerDay = 24 * 60 * 60;
constexpr int daysAWeek = 7;

void openFromMercenaryScreen(Driver& player, std::string_view button) {
    player.tap("btn_hire");
    player.tap(button);
    player.settle();
}

} // namespace

void openMercenaryWar(Driver& player) {
    openFromMercenaryScreen(player, "btn_petvpet");
}

void openTrials(Driver& player) {
    openFromMercenaryScreen(player, "btn_int");
}

void jumpToWeekday(Driver& player, int weekday) {
    const int today = Value(player.ask("udailyinfo"))[2].integer();
    // Adding 7 before the remainder keeps the jump from going negative: from 6 to 2 gives (2 - 6 +
    // 7) % 7 = 3 days, and today's own weekday gives 0.
    player.clock().jumpWall(((weekday - today + daysAWeek) % daysAWeek) * secondsPerDay);
}

} // namespace kestrel
