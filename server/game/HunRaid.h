#pragma once

#include "server/game/Countries.h"
#include "server/game/KeptFights.h"

// The Hun raid of the week: the sign-up from Saturday 21:00 to Sunday 18:00 for each country's arena top 100,
// the raid on Sunday at 19:00, fought by the signed-up players and the computer-run ones of the eight
// countries in parties of up to three, and the rewards of its points, kept until claimed.
namespace kestrel::server {

// One party against the soldiers or a leader.
struct HunEncounter {
    std::vector<Whole> uids; // one to three
    int type = 0;            // a hun:: type
    bool won = false;
    Whole time = 0;
    Whole logid = 0; // 0: not recorded
};

struct HunScore {
    Whole points = 0;
    Whole hunsKilled = 0;
    int cid = 0;              // the country index he fought for
    std::vector<int> leaders; // the types of the leaders he helped to kill
};

struct HunRaid {
    static constexpr auto kind = "hunRaid";
    Whole week = 0; // of the sign-up under way
    std::vector<Whole> signedUp;
    bool fought = false; // this week's raid
    // Of the last raid fought.
    Whole foughtAt = 0;
    std::vector<HunEncounter> encounters;
    std::map<Whole, HunScore> scores; // by uid
    std::vector<Whole> rewardsWaiting;
};

// The battle of a recorded encounter, by its logid.
struct HunReplay : KeptFight {
    static constexpr auto kind = "hunReplay";
};

void describe(Archive& field, HunEncounter& encounter);
void describe(Archive& field, HunScore& score);
void describe(Archive& field, HunRaid& raid);

inline constexpr Whole hunRaidLength = 30 * 60;

Whole hunSignUpOpens(Whole now);
Whole hunRaidStart(Whole now);

enum class HunPhase { resting, signUp, running };
HunPhase hunPhaseOf(const HunRaid& raid, Whole now);

// Brings the raid up to date: a new week's sign-up, and the raid once its hour has come.
HunRaid& hunRaidOf(Visit& visit);
// The country member's place in the arena allows him to sign up.
bool mayJoinHunRaid(Visit& visit, Whole uid);

// Fights the raid at its hour, week after week, whether anyone asks or not.
inline constexpr auto hunRaidAction = "hunRaid";
void scheduleHunRaid(Visit& visit);

} // namespace kestrel::server
