#pragma once

#include "model/Records.h"

#include <map>
#include <set>

namespace kestrel::server {

class Archive;

inline constexpr Whole secondsPerHour = 3600;
inline constexpr Whole secondsPerDay = 24 * secondsPerHour;
inline constexpr int dailyBossAttempts = 5;

// Rows of cfg_chenghao.
namespace Title {
inline constexpr int veteran = 1, arenaChampion = 2, worldBossSlain = 3, dungeonCleared = 7, dragonRider = 11,
                     lastMapWon = 12;
}

// What the player has used up today.
struct DailyCounters {
    Whole day = 0;
    int pvbbuy = 0;
    int pvequick = 0;
    int buycoin = 0;
    int partnerskill = 0;
    int suitActivations = 0;
};

struct SkillProgress {
    int level = 1;
    Whole proficiency = 0;
};

struct Mercenary {
    std::vector<int> skills; // rows of cfg_skill
    std::string oldzhuanjing;
    std::string newzhuanjing;
};

// One character. Members that the client is told have the names of the wire's fields. A new member needs
// a line in Player.cpp to be stored; what only one feature reads belongs in a document of its own.
struct Player {
    static constexpr auto kind = "player";

    Whole uid = 0;
    std::string account;
    std::string binding; // the linked social account
    Whole createdAt = 0;

    std::string uname;
    int ujob = 0; // 0 until the hero is created
    int sex = 0;
    bool rename = true; // the next change of name is free
    int nowchid = 0;    // the title worn
    std::set<int> titles;

    int ulv = 1;
    Whole uexp = 0;
    Whole ucoin = 500;
    Whole ug = 50;
    int vip = 0;
    Whole vippay = 0;
    Whole forgepoint = 0;

    int umid = 1;   // the newest map, whose boss still stands
    int nowmid = 1; // the map the hero idles on
    int pvb = dailyBossAttempts;
    int pendingSuitActivations = 0;
    DailyCounters today;

    int guide = 1; // tutorial stage
    int guideIndex = 1;
    int guideIndex2 = 1;
    int guideIndex3 = 1;
    std::map<std::string, int> hints{{"boss", 0}, {"partner", 0}, {"delequipnew", 0}, {"club", 0}};

    std::string sellstar2 = "0,0,0,0";
    bool selljob = false;
    bool showhpmp = true;

    int bag = 60; // room for unworn pieces
    std::map<int, Whole> items;
    // Strengthening stones whose gain no reply lists. They reach the client through the player record.
    Whole s1 = 0;
    std::map<Whole, EquipRecord> equips; // by eid, worn pieces included
    std::map<Whole, MedalRecord> medals; // by pid

    int mountStage = 1;
    int mountStar = 0;
    int mountLuck = 0;
    bool riding = false;

    // Skills go by their number: the id without the level.
    std::map<int, SkillProgress> skills;
    std::vector<int> idleSkills;
    std::vector<int> arenaSkills;
    std::vector<int> bossSkills;

    std::map<int, Mercenary> mercenaries; // by job
    Whole partnerid = 0;                  // the one that fights

    void beginDay(Whole day);
    int unwornPieces() const;
    int bagRoom() const;
};

// The stored form of a piece or a medal is also its record on the wire.
void describe(Archive& field, EquipRecord& piece);
void describe(Archive& field, MedalRecord& medal);
void describe(Archive& field, MountRecord& mount);
void describe(Archive& field, Player& player);

} // namespace kestrel::server
