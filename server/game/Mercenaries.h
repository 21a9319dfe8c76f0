#pragma once

#include "server/frame/Call.h"

// A player has one mercenary of each job, from the level that opens them.
namespace kestrel::server {

// Above the numbers that stand for the hero's slots.
constexpr Whole mercenaryId(int job) {
    return 100 + job;
}
// Refuses an id that is none of the player's.
int mercenaryJob(const Call& call, Whole partnerid);
// The job of the one who fights beside the hero, or 0.
int fightingMercenaryJob(const Player& player);
std::string mercenaryName(const Visit& visit, int job);
// Adds those that are missing.
void hireMercenaries(Player& player);

// What the medals worn by that mercenary give; nothing for id 0.
PropTable medalBaseProps(const Player& player, Whole partnerid);
PropTable medalAuraProps(const ConfigData& tables, const Player& player, Whole partnerid);
// The same panel as the client computes.
PropTable mercenaryPanel(const ConfigData& tables, const Player& player, int job);

Json mercenaryRecord(const Call& call, int job);

// What that mercenary wears, by slot.
std::vector<MedalRecord> wornMedals(const Player& player, Whole partnerid);
// The mercenary that a command names; refuses an id that is none of the player's.
Mercenary& ownedMercenary(Call& call, Whole partnerid);
// The five specialisation values, kept as text; zeros for what is missing.
PartnerRecord::Specialization storedSpecialization(std::string_view text);
std::string specializationText(const PartnerRecord::Specialization& values);

} // namespace kestrel::server
