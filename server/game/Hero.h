#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// Turns a blank character into a hero with a name of its own. What was set on it before is kept.
void createHero(Call& call, int job, int sex);
// Brings the skills, mercenaries and titles up to the hero's level.
void unlockForLevel(Call& call);

// The same panel as the client computes.
PropTable heroPanel(const ConfigData& tables, const Player& player);
Whole heroPower(const ConfigData& tables, const Player& player);
// One number for the strength of a panel. Of the two kinds of damage, the greater counts most.
Whole powerOf(const PropTable& panel);

MountRecord mountOf(const ConfigData& tables, const Player& player);

int skillSlots(int level);
// A job's ten skills, by number.
std::vector<int> skillNumbers(int job);
// The rows of cfg_skill at the levels that the player has reached.
int skillId(const Player& player, int number);
std::vector<int> skillIds(const Player& player, const std::vector<int>& numbers);

// The record "uinfo".
Json playerRecord(const Call& call);

} // namespace kestrel::server
