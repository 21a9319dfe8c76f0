/*
 * Runs the day's knockout between the countries entirely from the clock: nothing happens until
 * someone calls knockoutOf, which then catches up on whatever has come due. A bracket goes through
 * draw, then settle, which fights the rounds in order and pays after the final. Within a bracket,
 * turn and isover say which countries are still in, while fallen carries losses from one round
 * into the next. Only one bracket is kept, so the old one has to be settled before the next is
 * drawn.
 */
#include "server/game/CountryKnockout.h"

#include "server/fight/BattleRecord.h"
#include "server/game/Mailbox.h"

#include <algorithm>

namespace kestrel::server {
namespace {

// The bracket is drawn at 18:00.
constexpr Whole drawnBefore = secondsPerHour;
// Entrants beyond these wait in reserve and move up as others fall.
constexpr std::size_t fightersPerSide = 5;
// A commoner's gold by the round his country reached, the champion's last; generals get twice and kings
// five times as much.
constexpr std::array<Whole, knockoutChampion + 1> goldByRound{0, 20'000, 40'000, 60'000, 100'000};
constexpr Whole kingSlainDiamonds = 50;
// Of the loser's treasury, in percent, that the winner of a match takes.
constexpr Whole treasuryTaken = 10;

int rewardMultiplier(int post) {
    if (post == CountryPost::king)
        return 5;
    return post == CountryPost::general ? 2 : 1;
}

// The last round begins two intervals after the first: 19:00 plus 2 * 10 minutes is 19:20.
Whole finalAt(Whole start) {
    return start + (knockoutRounds - 1) * knockoutRoundInterval;
}

// Computer players and the king enter by themselves, other members only if they signed up for this
// very start. The order by power matters, as standing picks from the front.
std::vector<Whole> entrantsOf(Visit& visit, const CountryKnockout& knockout, Whole start,
                              const Country& country) {
    const auto signedUp = knockout.signedUp.find(start);
    std::vector<Whole> entrants;
    for (const auto& [uid, post] : country.posts)
        if (isComputerPlayer(uid) || post == CountryPost::king ||
            (signedUp != knockout.signedUp.end() && signedUp->second.contains(uid)))
            entrants.push_back(uid);
    sortByPower(visit, entrants);
    return entrants;
}

void draw(Visit& visit, CountryKnockout& knockout, Whole start) {
    KnockoutBracket bracket{.start = start};
    for (int index = 1; index <= countryCount; ++index)
        bracket.teams.push_back(index);
    // The shuffled order is the whole bracket: neighbours meet in round one, and the winners of
    // neighbouring pairs after that.
    visit.random.shuffle(bracket.teams);
    for (const auto& [index, country] : countriesOf(visit).byIndex) {
        bracket.turn[index] = 1;
        bracket.isover[index] = false;
        bracket.entrants[index] = entrantsOf(visit, knockout, start, country);
    }
    // Replaces fights, replays and fallen of the previous bracket, so anything unpaid in it would
    // be lost here.
    knockout.bracket = std::move(bracket);
    // Drops sign-ups for earlier starts. Those for this start stay, because takesPart still looks
    // them up.
    knockout.signedUp.erase(knockout.signedUp.begin(), knockout.signedUp.lower_bound(start));
}

// With seven entrants of whom the second and fourth have fallen, this gives the first, third,
// fifth, sixth and seventh. An empty result means that the country has nobody left to send.
std::vector<Whole> standing(const KnockoutBracket& bracket, int index) {
    std::vector<Whole> side;
    for (const Whole uid : bracket.entrants.at(index))
        if (!bracket.fallen.contains(uid) && side.size() < fightersPerSide)
            side.push_back(uid);
    return side;
}

int fallenOf(const std::vector<Vitals>& vitals) {
    return static_cast<int>(std::ranges::count_if(vitals, [](const Vitals& one) { return one.hp <= 0; }));
}

// Relies on the vitals being in the same order as the side that was sent in: place 0 of one
// belongs to place 0 of the other.
void recordFallen(KnockoutBracket& bracket, const std::vector<Whole>& side,
                  const std::vector<Vitals>& vitals) {
    for (std::size_t place = 0; place < side.size() && place < vitals.size(); ++place)
        if (vitals.at(place).hp <= 0)
            bracket.fallen.insert(side.at(place));
}

// A side with nobody left loses without a fight.
KnockoutFight fight(Visit& visit, KnockoutBracket& bracket, int first, int second, int round) {
    KnockoutFight match{.round = round, .first = first, .second = second};
    const std::vector<Whole> one = standing(bracket, first);
    const std::vector<Whole> other = standing(bracket, second);
    if (one.empty() || other.empty()) {
        // If both sides are empty the second one wins, so that every pairing still yields a
        // country for the next round. Such a match has no fighters, no logid and no replay.
        match.firstWon = !one.empty();
        return match;
    }
    Team firstTeam, secondTeam;
    for (const Whole uid : one)
        firstTeam.push_back(cheeredFighter(visit, uid, bonusesOf<KnockoutCheers>(visit, uid, bracket.start)));
    for (const Whole uid : other)
        secondTeam.push_back(
            cheeredFighter(visit, uid, bonusesOf<KnockoutCheers>(visit, uid, bracket.start)));
    const FightOutcome outcome = simulateFight(firstTeam, secondTeam, visit.tables, visit.random);
    // A draw goes to the side that lost fewer fighters, and to the first side if both lost the
    // same number. There is no undecided match.
    match.firstWon =
        outcome.result == BattleResult::win ||
        (outcome.result == BattleResult::draw && fallenOf(outcome.own) <= fallenOf(outcome.enemies));
    recordFallen(bracket, one, outcome.own);
    recordFallen(bracket, other, outcome.enemies);
    match.fighters = one;
    match.fighters.insert(match.fighters.end(), other.begin(), other.end());
    // The start in minutes, with one more digit for the match. Eight countries play 4 + 2 + 1 = 7
    // matches, so the digit runs from 1 to 7 and days cannot collide. fights.size() must not yet
    // include this match, which fightRound appends later.
    match.logid = bracket.start / 60 * 10 + static_cast<Whole>(bracket.fights.size()) + 1;
    bracket.replays[match.logid] =
        singleStageRecord("WvwReplay", outcome, {}, visit.store.open<Player>(one.front()).nowmid);
    return match;
}

void settleMatch(Visit& visit, KnockoutBracket& bracket, const KnockoutFight& match) {
    const int winner = match.firstWon ? match.first : match.second;
    const int loser = match.firstWon ? match.second : match.first;
    // Only the winner's turn advances; the loser's stays at the round he lost in, and pay reads
    // the reward from it.
    ++bracket.turn[winner];
    bracket.isover[loser] = true;
    Countries& countries = countriesOf(visit);
    Country& won = countries.byIndex.at(winner);
    Country& lost = countries.byIndex.at(loser);
    // Computed once and moved, so no gold appears or vanishes. A loser with 320,000 hands over
    // 32,000; fractions are rounded down in his favour.
    const Whole taken = lost.treasury * treasuryTaken / 100;
    lost.treasury -= taken;
    won.treasury += taken;
}

// The countries still in, in bracket order, two by two.
void fightRound(Visit& visit, KnockoutBracket& bracket, int round) {
    // Collected before any match of the round, since settleMatch changes the very turn and isover
    // that are tested here.
    std::vector<int> left;
    for (const int index : bracket.teams)
        if (bracket.turn[index] == round && !bracket.isover[index])
            left.push_back(index);
    for (std::size_t pair = 0; pair + 1 < left.size(); pair += 2) {
        KnockoutFight match = fight(visit, bracket, left.at(pair), left.at(pair + 1), round);
        settleMatch(visit, bracket, match);
        bracket.fights.push_back(std::move(match));
    }
}

// fallen covers the whole day and does not say in which match someone fell. The answer is exact
// for a country that lost this match, as it fought no later one; diamondsOf asks about no other.
bool kingFell(const KnockoutBracket& bracket, const Country& country, const KnockoutFight& match) {
    return country.king != 0 && bracket.fallen.contains(country.king) &&
           std::ranges::find(match.fighters, country.king) != match.fighters.end();
}

Whole diamondsOf(Visit& visit, const KnockoutBracket& bracket, Whole uid, int index) {
    Whole diamonds = 0;
    for (const KnockoutFight& match : bracket.fights) {
        // False as well for a match that this country had no part in, so the enemy worked out on
        // the next line is used only where it is meaningful.
        const bool won = (match.firstWon ? match.first : match.second) == index;
        const int enemy = match.first == index ? match.second : match.first;
        if (won && std::ranges::find(match.fighters, uid) != match.fighters.end() &&
            kingFell(bracket, countriesOf(visit).byIndex.at(enemy), match))
            diamonds += kingSlainDiamonds;
    }
    return diamonds;
}

void pay(Visit& visit, KnockoutBracket& bracket) {
    // settle checks this flag, so a bracket is paid once however often it is settled.
    bracket.paid = true;
    Countries& countries = countriesOf(visit);
    for (const auto& [index, entrants] : bracket.entrants) {
        // A country beaten in round two has turn 2, which gives a commoner 40,000 and a king
        // 200,000. The champion has won three times and stands at 4. The clamp keeps the index
        // inside goldByRound.
        const int turn = std::clamp(bracket.turn[index], 1, knockoutChampion);
        for (const Whole uid : entrants) {
            if (isComputerPlayer(uid))
                continue;
            const Country& country = countries.byIndex.at(index);
            // The post counts as it is at payment, not at the draw. An entrant who has left the
            // country since then is still paid, as a commoner.
            const auto post = country.posts.find(uid);
            Letter letter{.text = turn == knockoutChampion
                                      ? MailText{.key = "群雄逐鹿结束,你的国家夺得冠军"}
                                      : MailText{.key = "群雄逐鹿结束,你的国家止步第{1}轮",
                                                 .arguments = {std::to_string(turn)}}};
            letter.items[ItemId::gold] =
                goldByRound.at(static_cast<std::size_t>(turn)) *
                rewardMultiplier(post == country.posts.end() ? CountryPost::commoner : post->second);
            if (const Whole diamonds = diamondsOf(visit, bracket, uid, index); diamonds > 0)
                letter.items[ItemId::diamonds] = diamonds;
            deliver(visit, uid, std::move(letter));
        }
    }
}

// Can be called again at any time: a round that has a match on record is skipped. A late call
// fights several rounds in one go, in order, since each needs the winners of the one before.
void settle(Visit& visit, KnockoutBracket& bracket, Whole until) {
    if (bracket.start == 0)
        return;
    for (int round = 1; round <= knockoutRounds; ++round) {
        const bool fought =
            std::ranges::any_of(bracket.fights, [&](const auto& match) { return match.round == round; });
        if (!fought && until >= bracket.start + (round - 1) * knockoutRoundInterval)
            fightRound(visit, bracket, round);
    }
    // Falls due at the same moment as the last round, so it has to come after the loop for the
    // champion to be known.
    if (!bracket.paid && until >= finalAt(bracket.start))
        pay(visit, bracket);
}

} // namespace

void describe(Archive& field, KnockoutFight& fight) {
    field("round", fight.round);
    field("first", fight.first);
    field("second", fight.second);
    field("firstWon", fight.firstWon);
    field("logid", fight.logid);
    field("fighters", fight.fighters);
}

void describe(Archive& field, KnockoutBracket& bracket) {
    field("start", bracket.start);
    field("teams", bracket.teams);
    field("turn", bracket.turn);
    field("isover", bracket.isover);
    field("entrants", bracket.entrants);
    field("fallen", bracket.fallen);
    field("fights", bracket.fights);
    field("replays", bracket.replays);
    field("paid", bracket.paid);
}

void describe(Archive& field, CountryKnockout& knockout) {
    field("signedUp", knockout.signedUp);
    field("bracket", knockout.bracket);
    field("scheduledAt", knockout.scheduledAt);
}

CountryKnockout& knockoutOf(Visit& visit) {
    CountryKnockout& knockout = visit.store.open<CountryKnockout>();
    const Whole start = knockoutStart(visit.now);
    // Days that passed without a visit are drawn and fought in turn.
    for (Whole due = knockout.bracket.start == 0 ? start : nextKnockoutStart(knockout.bracket.start);
         due <= start && visit.now >= due - drawnBefore; due = nextKnockoutStart(due)) {
        // Finishes the previous bracket as if its final had been reached, before draw overwrites
        // it. If Monday's was the last and start is Thursday's, the loop ends Monday, then draws
        // and ends Tuesday and Wednesday, and leaves Thursday's to the clock.
        settle(visit, knockout.bracket, finalAt(knockout.bracket.start));
        draw(visit, knockout, due);
    }
    settle(visit, knockout.bracket, visit.now);
    // One action at the time of the final is enough, because settle then makes up for the earlier
    // rounds too. Once today's final has passed, the next day's is awaited.
    keepWaiting(visit, knockout.scheduledAt,
                visit.now < finalAt(start) ? finalAt(start) : finalAt(nextKnockoutStart(start)),
                knockoutAction);
    return knockout;
}

// Speaks of kings and of those who signed up; the automatic entry of other computer players is
// decided in entrantsOf.
bool takesPart(Visit& visit, const CountryKnockout& knockout, Whole start, Whole uid) {
    const Country* country = countryOf(countriesOf(visit), uid);
    if (!country)
        return false;
    if (country->king == uid)
        return true;
    const auto signedUp = knockout.signedUp.find(start);
    return signedUp != knockout.signedUp.end() && signedUp->second.contains(uid);
}

} // namespace kestrel::server
