/*
 * Registers gallery entries for the mercenary war and the trials. The scripts start from launch:
 * enterWithMercenaries sets the player's values, logs in and clears the messages, and then the war
 * or the trial page is opened. Where a screen depends on the day or on other players, an answer is
 * queued just before the step that asks for it, so that the entry looks the same whenever it is
 * run.
 */
#include "tools/drive/MercenaryContests.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// Twelve letters, the most a name may have, and the widest.
constexpr auto longestWarName = "WWWWWWWWWWWW";

void enterWithMercenaries(Driver& player, int level) {
    // The values go in before the login, which then loads them. Messages are purged at the end so
    // that none lies over the page to be shown.
    player.set("ulv", level);
    player.set("ug", 2'360);
    player.set("ujob", JobId::leader);
    player.login("Rowan");
    player.game().messages.purgeMessages();
}

// Ranks 1 to 5: a computer-run player, players with and without a club, and a reward list whose first entry
// is empty.
std::string crowdedTop() {
    std::string opponents;
    // Most fields are derived from the rank. Rank 1 has no leading comma, uid 20001, level 99, job
    // 2, sex 2 and a petzhanli of 9,899,999. Rank 2 has uid 7, level 98, job 3 and sex 1. Rank 3
    // bears the widest name, rank 4 has an empty club name, and rank 5 has item 0 as its first
    // reward.
    for (int rank = 1; rank <= 5; ++rank)
        opponents += fmt::format(
            R"({}{{"uid": {}, "ulv": {}, "uname": "{}", "ujob": {}, "sex": {}, "cname": "{}", "index": {},
                "petzhanli": {}, "awards": [{{"itemid": {}, "count": 30}}, {{"itemid": 1, "count": 150000}}]}})",
            rank == 1 ? "" : ",", rank == 2 ? 7 : 20000 + rank, 100 - rank,
            rank == 3 ? longestWarName : "Seraphine", 1 + rank % 3, 1 + rank % 2,
            rank == 4 ? "" : longestWarName, rank, 9'999'999 - rank * 100'000, rank == 5 ? 0 : 54);
    // The doubled braces come out as single ones. The opponents go in as an argument, so their own
    // braces are not read as placeholders.
    return fmt::format(R"([1, [1, [{}], {{"times": 0, "index": 6, "awards": [{{"itemid": 54, "count": 24}},
                                       {{"itemid": 1, "count": 100000}}]}}]])",
                       opponents);
}

void addWarEntries(Gallery& gallery) {
    gallery.addFromLaunch("Petvpet", [](Driver& player) {
        enterWithMercenaries(player, 45);
        openMercenaryWar(player);
    });
    gallery.addFromLaunch("Petvpet-rewards", [](Driver& player) {
        // Level 100 puts the player above the opponents, who run from 99 down to 95.
        enterWithMercenaries(player, 100);
        // Queued after the login and before the war is opened, whose request takes it.
        player.server().answerNext("getPetWars", crowdedTop());
        openMercenaryWar(player);
    });
    gallery.addFromLaunch("PetOrder", [](Driver& player) {
        enterWithMercenaries(player, 45);
        openMercenaryWar(player);
        player.tap("btn_order");
    });
    gallery.addFromLaunch("PetOrder-scouted", [](Driver& player) {
        enterWithMercenaries(player, 45);
        openMercenaryWar(player);
        // Scouting has a price, which the second tap accepts.
        player.tap("btn_find");
        player.tap("btn_yes");
        // The scouted line-up, once the toast of the price has passed.
        player.wait(5);
    });
}

void addTrialEntries(Gallery& gallery) {
    constexpr std::array weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    // The server's weekdays count from 1 and the array from 0: 1 is "Sunday" and 7 is "Saturday".
    // The script copies the number, which goes into the answer as the first value after the inner
    // 1.
    for (int weekday = 1; weekday <= std::ssize(weekdays); ++weekday)
        gallery.addFromLaunch(
            fmt::format("TrainPartner-{}", weekdays.at(weekday - 1)), [weekday](Driver& player) {
                enterWithMercenaries(player, 40);
                player.server().answerNext("udailyinfo", fmt::format("[1, [1, {}, 2, 1, 0]]", weekday));
                openTrials(player);
            });
    gallery.addFromLaunch("TrainPartner-closedToday", [](Driver& player) {
        enterWithMercenaries(player, 40);
        // The weekday is fixed at 2, a Monday, so that the entry does not change with the real
        // day; the three values after it are 2 as well.
        player.server().answerNext("udailyinfo", "[1, [1, 2, 2, 2, 2]]");
        openTrials(player);
        player.tap("btn_daoshi");
    });
    gallery.addFromLaunch("TrainMap", [](Driver& player) {
        enterWithMercenaries(player, 40);
        openTrials(player);
        player.tap("btn_enter");
    });
    gallery.addFromLaunch("TrainFriend", [](Driver& player) {
        enterWithMercenaries(player, 40);
        openTrials(player);
        player.tap("btn_enter");
        player.tap("btn_challenge");
    });
    gallery.addFromLaunch("TrainFriend-empty", [](Driver& player) {
        enterWithMercenaries(player, 40);
        openTrials(player);
        player.tap("btn_enter");
        // Queued as late as possible, right before the tap that asks for the friends. The empty
        // object is a list without any.
        player.server().answerNext("dailyFriendList", "[1, [1, {}]]");
        player.tap("btn_challenge");
    });
}

} // namespace

void addMercenaryContestEntries(Gallery& gallery) {
    addWarEntries(gallery);
    addTrialEntries(gallery);
}

} // namespace kestrel
