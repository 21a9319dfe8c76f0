#pragma once

#include "server/game/CountryWar.h"

// The Central Plains war on Saturday: sign-up from Friday 21:00 until 18:00, and from 19:00 half an hour of
// battles, the emperor's country and its champions against the best of the other seven. The losing camp pays
// the winners from its treasury, half to the winning countries' treasuries and half to their fighters, whose
// coins wait to be claimed.
namespace kestrel::server {

inline constexpr Whole centralPlainsLasts = 30 * 60;

struct CentralPlainsBattle {
    Whole mainUid = 0;
    Whole allianceUid = 0;
    bool mainWon = false;
    Whole logid = 0;
};

struct CentralPlainsWar {
    static constexpr auto kind = "centralPlains";
    Whole start = 0;     // Saturday 19:00; 0 before the first
    int mainCountry = 0; // the emperor's country's index when its sign-up opened; 0: no war
    std::set<Whole> signedUp;
    bool fought = false;
    bool mainWon = false;
    std::vector<CentralPlainsBattle> battles;
    std::map<Whole, Json> replays; // by logid
    std::map<Whole, Whole> awards; // coins that wait for each player
    Whole scheduledAt = 0;
};

void describe(Archive& field, CentralPlainsBattle& battle);
void describe(Archive& field, CentralPlainsWar& war);

// Opens the war of the week when its sign-up opens, fights it when its half hour is over, and keeps the next
// week's action waiting.
CentralPlainsWar& centralPlainsOf(Visit& visit);
inline constexpr auto centralPlainsAction = "centralPlains";
// Kings take part without signing up.
bool fightsInWar(Visit& visit, const CentralPlainsWar& war, Whole uid);

} // namespace kestrel::server
