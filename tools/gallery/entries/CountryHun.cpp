/*
 * Registers entries for the Hun raid, its reward summary and the event replays. Raid states come
 * from literal replies that are parsed and handed to a dialog over a commoner's country page.
 * Views behind a button need a second answer, which is queued on the practice server before the
 * tap that asks for it. Replay entries skip the country page and pass their rows straight to the
 * dialog, along with the kind of event.
 */
#include "contracts/country.h"
#include "model/CountryRules.h"
#include "tools/gallery/Entries.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The last raid's standings, as "getHuninfo" lists them before the state's own elements.
constexpr auto hunStandings = R"([{"cid": 1003, "score": 4820}, {"cid": 1001, "score": 4410},
    {"cid": 1005, "score": 3975}, {"cid": 1002, "score": 3310}, {"cid": 1008, "score": 2960},
    {"cid": 1004, "score": 2205}, {"cid": 1007, "score": 1730}, {"cid": 1006, "score": 940}],
    [{"name": "Halvard", "cid": 1003, "score": 640}, {"name": "Bryony", "cid": 1001, "score": 585},
    {"name": "Wystan", "cid": 1005, "score": 520}], 215, 17)";

// A whole reply, unlike hunStandings, which is a run of elements without outer brackets. The rows
// carry one, two or three names, so the feed shows lines of each length.
constexpr auto hunFeed = R"([2, [{"name1": "Wystan", "name2": "Maeve", "type": 0},
    {"name1": "Halvard", "name2": "Bryony", "name3": "Osric", "type": 6},
    {"name1": "Ash", "type": 0}, {"name1": "Rowena", "name2": "Tamsin", "type": 3},
    {"name1": "Halvard", "name2": "Bryony", "name3": "Osric", "type": 1},
    {"name1": "Edric", "name2": "Ysolde", "type": 0}]])";

// The server's envelope round a staged payload.
void stageHunReply(Driver& player, const std::string& command, const std::string& payload) {
    // Call it before the tap that sends the command, since it sets the next answer. A payload of
    // "[1, 30, {}, 6]" goes out as "[1, [1, 30, {}, 6]]".
    player.server().answerNext(command, "[1, " + payload + "]");
}

// The page settles before the dialog opens above it. The reply is parsed as it stands, without the
// envelope that stageHunReply adds.
void openHunRaid(Driver& player, const std::string& reply) {
    player.game().screens.switchTo(route::CvcMember{{.cid = countryId(3),
                                                     .gold = 183'250,
                                                     .kingName = "Halvard the Unyielding",
                                                     .state = CountryPost::commoner}});
    player.settle();
    player.game().dialogs.showDialog(route::CvcHuns{Value::parse(reply)});
    player.settle();
}

// hunStandings fills four places: two lists, 215 and 17. hunSignUp(30'000, 1, 0) thus gives eight
// elements, ending in 215, 17, 30000, 1, 0. The standings enter as an argument, so their braces
// need no doubling for fmt.
std::string hunSignUp(int secondsToStart, int signedUp, int rewardWaits) {
    return fmt::format("[1, {}, {}, {}, {}]", hunStandings, secondsToStart, signedUp, rewardWaits);
}

// Has neither the start time nor the sign-up flag, so rewardWaits is the sixth element here and
// the eighth in hunSignUp.
std::string hunEnded(int rewardWaits) {
    return fmt::format("[3, {}, {}]", hunStandings, rewardWaits);
}

void addHunRaidEntries(Gallery& gallery) {
    gallery.add("CvcHuns", [](Driver& player) { openHunRaid(player, hunEnded(0)); });
    gallery.add("CvcHuns-signUp", [](Driver& player) { openHunRaid(player, hunSignUp(52'300, 0, 0)); });
    gallery.add("CvcHuns-signedUp", [](Driver& player) { openHunRaid(player, hunSignUp(30'000, 1, 0)); });
    // Differs from the signUp entry in the time alone: 2'400 seconds to the start instead of
    // 52'300, still with no sign-up.
    gallery.add("CvcHuns-closed", [](Driver& player) { openHunRaid(player, hunSignUp(2'400, 0, 0)); });
    gallery.add("CvcHuns-running", [](Driver& player) { openHunRaid(player, hunFeed); });
    // An empty feed is written as the object {} and not as an empty list, so this also exercises
    // that form.
    gallery.add("CvcHuns-runningQuiet", [](Driver& player) { openHunRaid(player, "[2, {}]"); });
    gallery.add("CvcHuns-finished", [](Driver& player) { openHunRaid(player, hunEnded(1)); });
    // Keeps the six places of hunEnded, with {} for both standings and zeros for the numbers.
    gallery.add("CvcHuns-firstRaid", [](Driver& player) { openHunRaid(player, "[3, {}, {}, 0, 0, 0]"); });
    gallery.add("CvcHuns-record", [](Driver& player) {
        openHunRaid(player, hunEnded(0));
        // The answer has to be queued before btn_score is tapped. Its 215 repeats the number in
        // hunStandings, so the record agrees with the dialog below it.
        stageHunReply(player, "myhun", R"([1, 215, [{"type": 2}, {"type": 6}, {"type": 4}], 19])");
        player.tap("btn_score");
    });
    gallery.add("CvcHuns-recordChanyu", [](Driver& player) {
        openHunRaid(player, hunEnded(0));
        // 640 equals Halvard's score, the highest personal one in hunStandings.
        stageHunReply(player, "myhun", R"([1, 640, [{"type": 1}, {"type": 7}], 31])");
        player.tap("btn_score");
    });
    gallery.add("CvcHuns-recordNone", [](Driver& player) {
        openHunRaid(player, hunEnded(0));
        // The list of types is replaced by {}, which gives a record with a score but no rows.
        stageHunReply(player, "myhun", "[1, 30, {}, 6]");
        player.tap("btn_score");
    });
    gallery.add("CvcHuns-leaders", [](Driver& player) {
        openHunRaid(player, hunEnded(0));
        // Here the payload is a 1 and one list, whose rows name between one and three people.
        stageHunReply(player, "getHunBossList", R"([1, [{"name1": "Halvard", "name2": "Bryony", "type": 1},
            {"name1": "Rowena", "type": 3}, {"name1": "Wystan", "name2": "Maeve", "name3": "Osric", "type": 6},
            {"name1": "Edric", "type": 9}]])");
        player.tap("btn_history");
    });
}

// The raid is opened as ended with a reward waiting, then btn_join leads to the summary. The
// answer is queued between the two steps so that it is ready when the tap asks for it.
void showHunSummary(Driver& player, const std::string& reply) {
    openHunRaid(player, hunEnded(1));
    stageHunReply(player, "getHunAwardInfo", reply);
    player.tap("btn_join");
}

void addRewardSummaryEntries(Gallery& gallery) {
    gallery.add("GetRewards", [](Driver& player) {
        // The figures fit hunStandings: 585 is Bryony's score, second in the personal list, and
        // the element before it is 2. The fourth element is ten times the third, here 5850 and in
        // the next entry 600 for 60.
        showHunSummary(player, R"([1, 2, 585, 5850, [{"itemid": 2, "count": 200}, {"itemid": 3, "count": 40}],
            [{"type": 1, "itemid": 8, "count": 1000}, {"type": 6, "itemid": 8, "count": 200}]])");
    });
    gallery.add("GetRewards-noPrize", [](Driver& player) {
        // The items stay, while the last list becomes {}, so the summary has no prizes to show.
        showHunSummary(player,
                       R"([1, 48, 60, 600, [{"itemid": 2, "count": 50}, {"itemid": 3, "count": 20}], {}])");
    });
    gallery.add("GetRewards-theft", [](Driver& player) {
        // Built directly as a route, with no server answer and no page opened first; kind tells
        // the dialog which reward it presents.
        player.game().dialogs.showDialog(
            route::GetRewards{.runs = {RTE(_TEXT("活动奖励"), 25, UICommon::White)},
                              .gifts = {{.itemid = 1, .count = 12'000}, {.itemid = 3, .count = 25}},
                              .kind = RewardsType::cvcSteal});
        player.settle();
    });
}

// The rows must have the shape that belongs to kind, as the entries below show. mainCountry stays
// 0 except for the central plains.
void showEventReplays(Driver& player, EventReplayKind kind, const std::string& rows, int mainCountry = 0) {
    player.game().dialogs.showDialog(route::CvcReplay{Value::parse(rows), kind, mainCountry});
    player.settle();
}

void addEventReplayEntries(Gallery& gallery) {
    gallery.add("CvcReplay-challenge", [](Driver& player) {
        showEventReplays(player, EventReplayKind::generalsChallenge, R"([
            {"uinfo": {"uname": "Wystan", "ujob": 1, "sex": 1}, "time": "Sat 20:00", "result": 0, "cid": 1001, "logid": 3},
            {"uinfo": {"uname": "Bryony", "ujob": 3, "sex": 2}, "time": "Sat 20:05", "result": 1, "cid": 1001, "logid": 4}])");
    });
    gallery.add("CvcReplay-knockout", [](Driver& player) {
        showEventReplays(player, EventReplayKind::countriesKnockout, R"([
            {"cid1": 1002, "cid2": 1005, "time": "Mon 19:00", "logid": 11},
            {"cid1": 1007, "cid2": 1002, "time": "Tue 19:10", "logid": 12}])");
    });
    gallery.add("CvcReplay-throne", [](Driver& player) {
        // The second fighter has a name but no job or sex, and the time ends in a space; both
        // variations reach the dialog unaltered.
        showEventReplays(player, EventReplayKind::throneContest, R"([
            {"uinfo1": {"uname": "Halvard", "ujob": 2, "sex": 1}, "uinfo2": {"uname": "Maeve"},
             "cid1": 1003, "cid2": 1001, "time": "Sun 20:00 ", "logid": 21}])");
    });
    gallery.add("CvcReplay-hun", [](Driver& player) {
        // The second row has a null name2, no name3 and a type2 in addition, so the two rows cover
        // a named and an unnamed opponent.
        showEventReplays(player, EventReplayKind::hunRaid, R"([
            {"name1": "Ash", "name2": "Wystan", "name3": "Maeve", "type1": 0, "result": 1, "time": "Sun 19:04", "logid": 31},
            {"name1": "Ash", "name2": null, "type1": 1, "type2": 6, "result": 0, "time": "Sun 19:17", "logid": 32}])");
    });
    gallery.add("CvcReplay-plains", [](Driver& player) {
        // These rows hold nothing but a logid, so the country has to come separately, as the index
        // 3.
        showEventReplays(player, EventReplayKind::centralPlains, R"([{"logid": 41}, {"logid": 42}])", 3);
    });
}

} // namespace

void addCountryHunEntries(Gallery& gallery) {
    addHunRaidEntries(gallery);
    addRewardSummaryEntries(gallery);
    addEventReplayEntries(gallery);
}

} // namespace kestrel
