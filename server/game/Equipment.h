#pragma once

#include "server/frame/Call.h"

namespace kestrel::server {

// The plain template of the first level step that is not below `level`.
const EquipRow& equipTemplate(const ConfigData& tables, int job, int etype, int level, int star);

// A new, unworn piece with an id of its own. It belongs to nobody until it is put into a bag.
EquipRecord makeEquipment(Visit& visit, int templateId);
// The same, of a random type, for the hero's job and level.
EquipRecord makeOrangeForHero(Call& call);
// One secondary attribute for each step of quality, and the piece's score.
void rollSecondaryAttributes(Visit& visit, EquipRecord& piece);
// Makes the piece a one-star artifact with that many different attributes, one or two.
void rollArtifact(Visit& visit, EquipRecord& piece, int attributes = 1);

// Both give the piece as the player now owns it. The second refuses when the bag is full.
EquipRecord& putInBag(Call& call, EquipRecord piece);
EquipRecord& putInBagIfRoom(Call& call, EquipRecord piece);
// Refuses an id that the player does not own.
EquipRecord& ownedPiece(Call& call, Whole eid);
// The same, and refuses a piece that is worn or locked: one that may be sold or smelted.
const EquipRecord& pieceToPartWith(Call& call, Whole eid);

struct SalePrice {
    Whole gold = 0;
    Whole stones = 0;
};

SalePrice salePrice(const EquipRow& kind);

// Half of the red, yellow and blue suit stones that forging the piece cost; none for a piece of no suit.
std::array<Whole, 3> suitStonesBack(const ConfigData& tables, const EquipRecord& piece);

// A wearer is the hero or a mercenary's id.
inline constexpr Whole theHero = 0;

// Slot to piece; empty slots are left out.
std::map<int, EquipRecord> wornBy(const Player& player, Whole wearer);
// Puts the piece, or nothing for eid 0, into the first (1) or second (2) slot of a type; what was there
// returns to the bag. Refuses a piece that does not fit the slot or the wearer, or that is worn elsewhere.
void wear(Call& call, Whole wearer, Whole eid, int etype, int whichSlot);

// Main, secondary, gem and artifact attributes, summed.
PropTable pieceProps(const ConfigData& tables, const EquipRecord& piece, int lowestStrengthening = 0);
PropTable wornProps(const ConfigData& tables, const Player& player, Whole wearer);
// The number of the suit of which the hero wears all five pieces, or 0.
int completeSuit(const Player& player);

// "10|120,11|240", in whole numbers.
std::string propString(const PropTable& props);

} // namespace kestrel::server
