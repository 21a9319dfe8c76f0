#pragma once

#include "model/battle/BattleProtocol.h"
#include "server/fight/Fight.h"

// Made-up fighters and their battle replies, for tests and pictures.
namespace kestrel::SampleFights {

// Each knows a few skills at random, and has a little of every rating.
server::Fighter hero(const ConfigData& config, Random& random, int level, int horse = 0);
server::Fighter monster(const ConfigData& config, Random& random, int level);
// Five heroes, all riding.
server::Team riders(const ConfigData& config, Random& random);

// As the practice server would answer, with no prize.
BattleReply reply(BattleType type, const std::vector<server::FightOutcome>& stages);

} // namespace kestrel::SampleFights
