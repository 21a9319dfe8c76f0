// The generals' challenge: its queue, its run and its result, and the generals' sign-up.
#include "server/game/CountryRegicide.h"
#include "server/game/Population.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

// Of "getVsKingInfo": the challenge has ended.
constexpr int statusFinished = 2;

// Works on a time in seconds. The day is dropped by the remainder and the seconds by whole
// division, so 72,300 seconds into a day gives 20:05.
std::string timeOfDay(Whole time) {
    return fmt::format("{:02}:{:02}", time % secondsPerDay / 3600, time % 3600 / 60);
}

// Gives one row for each challenger in queue order and, when there is one, the name of the king
// who came out of it. Without a name the answer has one part fewer, not an empty string.
Json finished(Visit& visit, const Country& country, const std::vector<Challenge>& queue) {
    std::string holder;
    Json::Array rows;
    for (const Challenge& challenge : queue) {
        const Portrait who = portraitOf(visit.tables, visit.store.open<Player>(challenge.uid));
        rows.push_back(Record{{"uinfo", Record{{"uname", who.uname}, {"ujob", who.ujob}, {"sex", who.sex}}},
                              {"result", challenge.won ? 1 : 0},
                              {"cid", countryId(country.index)},
                              {"time", visit.text("周六") + " " + timeOfDay(challenge.time)},
                              {"logid", 0}});
        if (challenge.won)
            holder = who.uname;
    }
    // Nobody won, so the reigning king held his throne. With an empty queue he had no challenger,
    // and no name is sent.
    if (holder.empty() && !queue.empty() && country.king != 0)
        holder = nameOf(visit, country.king);
    return holder.empty() ? list(statusFinished, rows) : list(statusFinished, rows, holder);
}

// True for an empty queue as well, since all_of holds when there is nothing to test.
bool isOver(const std::vector<Challenge>& queue) {
    return std::ranges::all_of(queue, &Challenge::fought) || std::ranges::any_of(queue, &Challenge::won);
}

Json getVsKingInfo(Call& call) {
    Countries& countries = countriesOf(call);
    const Country* country = countryOf(countries, call.player.uid);
    if (!country)
        call.refuse("你还没有国家");
    RegicideWeek& regicide = regicideOf(call, countries);
    const std::vector<Challenge>& queue = regicide.queues[country->index];
    // Positive until the start, then zero or negative.
    const Whole toStart = regicideStart(call.now) - call.now;
    // Until this week's generals are named, last week's queue is shown as the result. The test of
    // toStart is needed because an empty queue counts as over, and would otherwise show as
    // finished during the sign-up.
    if (!regicide.generalsNamed || (toStart <= 0 && isOver(queue)))
        return finished(call, *country, regicide.generalsNamed ? queue : regicide.lastQueues[country->index]);
    return done(listOf(queue,
                       [&](const Challenge& challenge) {
                           return Record{{"uname", nameOf(call, challenge.uid)},
                                         {"isover", challenge.fought ? 1 : 0},
                                         {"iswin", challenge.won ? 1 : 0}};
                       }),
                toStart);
}

Json joinVsKing(Call& call, int) {
    Countries& countries = countriesOf(call);
    Country* country = countryOf(countries, call.player.uid);
    // The null test must stay first, as the post is read through the pointer.
    if (!country || country->posts.at(call.player.uid) != CountryPost::general)
        call.refuse("只有将军才能挑战国王");
    RegicideWeek& regicide = regicideOf(call, countries);
    const Whole toStart = regicideStart(call.now) - call.now;
    if (call.now < regicideSignUpOpens(call.now) || !signUpOpen(toStart))
        call.refuse("报名参见诸侯挑战阶段结束");
    std::vector<Challenge>& queue = regicide.queues[country->index];
    // A general stands in the queue once; a second sign-up is refused.
    if (std::ranges::find(queue, call.player.uid, &Challenge::uid) != queue.end())
        call.refuse("你已经报名了");
    queue.push_back({.uid = call.player.uid});
    // Sorted again after each sign-up, so the order of the fights follows the arena rank and not
    // the time of signing up.
    sortByArenaRank(call, queue);
    return done();
}

} // namespace

void addCountryActions(DeferredActions& actions) {
    // The week returned by regicideOf is not used here. Scheduling comes last, so that each run
    // arranges for the next one.
    actions.add(regicideAction, [](Visit& visit, Whole, const Json&) {
        regicideOf(visit, countriesOf(visit));
        scheduleRegicide(visit);
    });
}

void addCountryRegicideCommands(Commands& commands) {
    commands.add("getVsKingInfo", getVsKingInfo);
    commands.add("joinVsKing", joinVsKing);
}

} // namespace kestrel::server
