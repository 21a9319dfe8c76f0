#pragma once

#include "server/frame/Call.h"
#include "server/frame/Reply.h"

// The growth tasks: chains of steps read from the player's own progress, each step's reward claimed once,
// and a bonus for every few steps claimed.
namespace kestrel::server {

// The reward records of the open steps, one for each chain, and the bonus's.
Json::Array growthTaskRecords(Call& call);
// {all, now}: the steps that the next bonus needs, and those claimed.
Record growthTaskCounts(Call& call);
// Grants a step's or the bonus's reward and answers its reward list; refuses one that is not claimable.
Json::Array claimGrowthTask(Call& call, int gid);

// 1 once the player has bought in the equipment shop, from the shop's own records.
Whole shopPurchases(Call& call);

// The whole reply of the reward records, which the events feature answers.
Json giftInfoPayload(Call& call);

} // namespace kestrel::server
