#pragma once

#include "core/Value.h"
#include "model/ConfigData.h"

// The floors of the elite dungeon and the player's progress through them.
// A floor's id is its difficulty * 1000 + its number.
namespace kestrel {

inline constexpr int towerDifficulties = 3;
inline constexpr int floorsPerDifficulty = 12;

constexpr int floorNumberOf(int tid) {
    return tid % 1000;
}

constexpr int difficultyOf(int tid) {
    return tid / 1000;
}

// The id of a difficulty's highest floor; 0 when it has none.
int topFloor(const ConfigData& cfg, int difficulty);

std::string difficultyText(int difficulty);
std::string skillText(const ConfigData& cfg, const TowerRow& floor);
std::string awardText(const ConfigData& cfg, const TowerRow& floor);

struct TowerProgress {
    // Today's.
    int sweeps = 0;
    int resets = 0;
    std::vector<int> overlist;
    // Seconds before the next challenge; negative for none.
    Whole wait = -1;
    std::array<int, towerDifficulties> frontiers{};

    static TowerProgress from(const Value& record);

    // The highest floor that may be challenged.
    int frontier(int difficulty) const { return frontiers.at(difficulty - 1); }
    bool isOpen(int difficulty) const { return floorNumberOf(frontier(difficulty)) > 0; }
    bool checkIsOver(int tid) const;
    // One sweep a day is free, and each reset allows another.
    bool canSweep() const { return sweeps <= resets; }
};

} // namespace kestrel
