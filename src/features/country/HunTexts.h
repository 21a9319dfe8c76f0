#pragma once

#include "engine/widgets/RichTextElement.h"

#include <string>
#include <vector>

// How the Hun raid's views write its leaders and its kills.
namespace kestrel {

struct HunKillRow;

namespace hun {

// The leader's name, translated; "" for the soldiers and for a type that names no leader.
std::string leaderText(int type);
// Each slayer's name after a blank.
std::string slayers(const HunKillRow& kill);
// A line of the kills, its colour by whether its place, from 1, is odd or even.
Runs killLine(const HunKillRow& kill, int place);
// What became of the Chanyu in a row that names him.
std::string chanyuFate(const HunKillRow& kill);

// The leaders that a player helped to kill: the Chanyu, and the kings, written by rank from the Wise Kings
// down, each after a blank, a rank killed on both sides as one.
struct LeaderKills {
    bool chanyu = false;
    int kingCount = 0;
    std::string kingsText;
};
LeaderKills leaderKillsOf(const std::vector<int>& types);

} // namespace hun
} // namespace kestrel
