#pragma once

#include "model/PlayerRecords.h"
#include "server/frame/Deferred.h"

// The computer-run players: some sixty across the levels, made once for each realm from its seed, who grow
// a little every day. Each is a Player in the store, under an id below those of real players.
namespace kestrel::server {

// What a list of players shows of one.
struct Portrait {
    Whole uid = 0;
    std::string uname;
    int ujob = 0;
    int sex = 0;
    int ulv = 0;
    Whole zhanli = 0;
};

void describe(Archive& field, Portrait& portrait);

// What a computer player has beyond his Player.
struct Persona {
    int signature = 0;    // a row of cfg_npc_sig
    Whole club = 0;       // 0: none
    int mercenaryJob = 0; // the one who fights, from the level that opens mercenaries
    // Before the slowing of the higher levels.
    double levelsPerDay = 0;
    // The part of the next level grown so far.
    double growth = 0;
    // Kept up with his Player, which only this file changes, so that lists need not open it.
    Portrait portrait;
};

struct Population {
    static constexpr auto kind = "population";
    std::map<Whole, Persona> personas; // by uid
    Whole grownOnDay = 0;
};

void describe(Archive& field, Persona& persona);
void describe(Archive& field, Population& population);

// Makes the population, unless the store has one, with the visit's random source.
void populate(Visit& visit);
void addPopulationActions(DeferredActions& actions);

// A computer player's name is in the language of the tables.
std::string shownName(const ConfigData& tables, const Player& player);
Portrait portraitOf(const ConfigData& tables, const Player& player);
// The computer players, strongest first.
std::vector<Portrait> rivals(Visit& visit);
// A computer player's from the tables; a real player's as he wrote it, "" until he has.
std::string signatureOf(Visit& visit, Whole uid);
void setSignature(Visit& visit, Whole uid, std::string signature);

// How a computer player answers an application, a friend's or a club's: after a while of the server's clock
// (see doLater), and the more willingly the nearer the applicant's level is to his own.
struct Answer {
    bool accepts = false;
    Whole afterSeconds = 0;
};

Answer answerOf(Visit& visit, Whole computerUid, const Player& applicant);

} // namespace kestrel::server
