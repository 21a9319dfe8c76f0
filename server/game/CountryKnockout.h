#pragma once

#include "server/game/CountryWar.h"

// The countries' knockout, Monday to Friday: sign-up from 21:00 the evening before until 18:00, when the
// day's bracket of the eight countries is drawn; from 19:00 three rounds ten minutes apart, each country
// fighting with its best who are still standing; then the rewards by mail.
namespace kestrel::server {

inline constexpr Whole knockoutRoundInterval = 10 * 60;
inline constexpr int knockoutRounds = 3;

struct KnockoutFight {
    int round = 0;
    int first = 0, second = 0; // country indexes
    bool firstWon = false;
    Whole logid = 0;
    std::vector<Whole> fighters; // of both sides
};

// One day's bracket.
struct KnockoutBracket {
    Whole start = 0;         // 19:00 of its day; 0 before the first
    std::vector<int> teams;  // country indexes by bracket position, from 1
    std::map<int, int> turn; // by country index, the round reached
    std::map<int, bool> isover;
    std::map<int, std::vector<Whole>> entrants; // by country index, strongest first
    std::set<Whole> fallen;
    std::vector<KnockoutFight> fights;
    std::map<Whole, Json> replays; // by logid
    bool paid = false;
};

struct CountryKnockout {
    static constexpr auto kind = "countryKnockout";
    std::map<Whole, std::set<Whole>> signedUp; // by the start signed up for
    KnockoutBracket bracket;                   // the last one drawn
    Whole scheduledAt = 0;
};

void describe(Archive& field, KnockoutFight& fight);
void describe(Archive& field, KnockoutBracket& bracket);
void describe(Archive& field, CountryKnockout& knockout);

// Draws, fights and pays what the clock has reached, and keeps the next day's action waiting.
CountryKnockout& knockoutOf(Visit& visit);
inline constexpr auto knockoutAction = "countryKnockout";
// Kings take part without signing up.
bool takesPart(Visit& visit, const CountryKnockout& knockout, Whole start, Whole uid);

} // namespace kestrel::server
