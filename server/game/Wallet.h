#pragma once

#include "server/frame/Call.h"

// Gold, diamonds, experience and bag items all go by their ItemId.
namespace kestrel::server {

Whole owned(const Player& player, int itemId);
// Refuses when the player has too little.
void charge(Call& call, int itemId, Whole amount);
// Experience raises the level with it.
void grant(Call& call, int itemId, Whole amount);
// Counts paid diamonds towards the VIP level.
void addVipPoints(Call& call, Whole points);

// Elements of a reward list.
Json rewardEntry(int itemId, Whole count);
Json rewardEntry(const EquipRecord& piece);
// Grants the amount, and gives its element of a reward list.
Json grantEntry(Call& call, int itemId, Whole amount);

// What is left of a new player's week of doubled experience, gold and drops.
Whole welfareSecondsLeft(const Call& call);

} // namespace kestrel::server
