// The countries' knockout: the sign-up and its countdown, cheers, the day's bracket and the fights of a
// player, each replayable.
#include "server/game/CountryKnockout.h"
#include "server/frame/Deferred.h"

#include <fmt/format.h>

namespace kestrel::server {
namespace {

// Of "wvwStartTime".
constexpr int signedUpState = 2;
constexpr int notSignedUpState = 1;

// Takes seconds and drops whole days: 45,000 gives 12:30, and so does 131,400, a day later. No
// time zone is added, so a Unix time comes out in UTC.
std::string roundTime(Whole time) {
    return fmt::format("{:02}:{:02}", time % secondsPerDay / secondsPerHour, time % secondsPerHour / 60);
}

// Answers with the seconds left, the cheers used, the state and the cheers as text. The state
// follows takesPart, so a king, who need not sign up, is shown as signed up.
Json wvwStartTime(Call& call) {
    memberCountry(call);
    const CountryKnockout& knockout = knockoutOf(call);
    const Whole start = knockoutStart(call.now);
    // Cheers are fetched for this particular start, the same one cheerWvw uses, so both commands
    // see one count.
    const Cheers& cheers = cheersFor(call.own<KnockoutCheers>().cheers, start);
    return done(start - call.now, cheers.used,
                takesPart(call, knockout, start, call.player.uid) ? signedUpState : notSignedUpState,
                cheers.list().text());
}

// Teams are numbered from 1 by their place in the bracket, while turn and isover are looked up by
// country index; mixing up the two would show another country's result.
Json getWvwInfo(Call& call) {
    memberCountry(call);
    const KnockoutBracket& bracket = knockoutOf(call).bracket;
    Json::Array entries;
    for (std::size_t place = 0; place < bracket.teams.size(); ++place) {
        const int index = bracket.teams.at(place);
        entries.push_back(Record{{"cid", countryId(index)},
                                 {"team", static_cast<Whole>(place) + 1},
                                 {"turn", bracket.turn.at(index)},
                                 {"isover", bracket.isover.at(index) ? 1 : 0}});
    }
    return done(entries);
}

Json joinWvw(Call& call) {
    const Country& country = memberCountry(call);
    CountryKnockout& knockout = knockoutOf(call);
    const Whole start = knockoutStart(call.now);
    // The window depends on the seconds left until the start, not on the clock time.
    if (!signUpOpen(start - call.now))
        call.refuse("报名已结束");
    // Covers both the king, who is in without asking, and a second sign-up; the message tells them
    // apart.
    if (takesPart(call, knockout, start, call.player.uid))
        call.refuse(country.king == call.player.uid ? "国王无需报名" : "你已经报名了");
    requireArenaPlace(call);
    // Sign-ups are kept under the start they are for, so those for one knockout do not count for
    // the next.
    knockout.signedUp[start].insert(call.player.uid);
    return done();
}

Json cheerWvw(Call& call) {
    memberCountry(call);
    const CountryKnockout& knockout = knockoutOf(call);
    const Whole start = knockoutStart(call.now);
    if (!takesPart(call, knockout, start, call.player.uid))
        call.refuse("请先报名参加群雄逐鹿");
    // At the very second of the start cheering is already closed.
    if (call.now >= start)
        call.refuse("比赛已经开始,不能再鼓舞");
    return cheer(call, cheersFor(call.own<KnockoutCheers>().cheers, start));
}

// The player's fights of the last bracket, by round.
Json getWvwList(Call& call) {
    const KnockoutBracket& bracket = knockoutOf(call).bracket;
    Record rounds;
    for (int round = 1; round <= knockoutRounds; ++round) {
        Json::Array rows;
        for (const KnockoutFight& fight : bracket.fights)
            if (fight.round == round && fight.logid != 0 &&
                std::ranges::find(fight.fighters, call.player.uid) != fight.fighters.end())
                rows.push_back(
                    Record{{"cid1", countryId(fight.first)},
                           {"cid2", countryId(fight.second)},
                           {"time", roundTime(bracket.start + (round - 1) * knockoutRoundInterval)},
                           {"logid", fight.logid}});
        // Rounds without a fight of his are left out, so the keys can have gaps and a player who
        // did not fight gets an empty record.
        if (!rows.empty())
            rounds.emplace_back(std::to_string(round), std::move(rows));
    }
    return done(rounds);
}

// Searches the replays of the bracket now held, the same one getWvwList takes its logids from.
Json wvwReplay(Call& call, Whole logid) {
    return replayOf(call, knockoutOf(call).bracket.replays, logid);
}

} // namespace

void addCountryKnockoutActions(DeferredActions& actions) {
    // The call itself is the whole action and its result is dropped. The commands go through the
    // same knockoutOf, so they and the scheduled action share one state.
    actions.add(knockoutAction, [](Visit& visit, Whole, const Json&) { knockoutOf(visit); });
}

void addCountryKnockoutCommands(Commands& commands) {
    commands.add("wvwStartTime", wvwStartTime);
    commands.add("getWvwInfo", getWvwInfo);
    commands.add("joinWvw", joinWvw);
    commands.add("cheerWvw", cheerWvw);
    commands.add("getWvwList", getWvwList);
    commands.add("WvwReplay", wvwReplay);
}

} // namespace kestrel::server
