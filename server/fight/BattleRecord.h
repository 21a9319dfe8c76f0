#pragma once

#include "server/fight/Fight.h"

namespace kestrel::server {

struct FightPrize {
    Whole exp = 0;
    Whole coin = 0;
    Json::Array equip = {}; // of keptDrop and soldDrop
    Whole stones = 0;
    Whole diamonds = 0;
    std::vector<int> skills = {}; // those that gain proficiency
    int proficiency = 0;
    Json::Array items = {}; // of {itemid, count}
};

Json keptDrop(Json equipRecord);
Json soldDrop(int star, Whole gold, Whole stones);

// The record of a battle reply [1, record]. `type` is the command; `mapId` is the map after the battle.
// An idle battle's "stat" and "bag" are for the caller to set.
Json singleStageRecord(std::string_view type, const FightOutcome& fight, const FightPrize& prize, int mapId);
Json multiStageRecord(std::string_view type, const std::vector<FightOutcome>& stages, Json::Array items,
                      int mapId);

} // namespace kestrel::server
