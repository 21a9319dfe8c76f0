#pragma once

#include "model/Records.h"

// The smithy's prices, which the client shows and the server charges. A discount is in 1/10000.
namespace kestrel {

struct ConfigData;
struct EquipRow;

inline constexpr int furnaceSlots = 6;

// The slots of the club skills that give a discount.
namespace ClubDiscount {
inline constexpr int inheritance = 2;
inline constexpr int strengthening = 7;
} // namespace ClubDiscount

struct StrengtheningStep {
    Whole stones = 0;
    Whole gold = 0;
    int percent = 0; // what the main attribute gains
};

// Nothing once the piece is at its cap: one level for every ten of its template's.
std::optional<StrengtheningStep> nextStrengthening(const ConfigData& cfg, const EquipRecord& piece,
                                                   int discount = 0);
// What selling or smelting a strengthened piece gives back.
Whole stonesSpentOn(const ConfigData& cfg, const EquipRecord& piece);

// In gold. An experienced artifact pays more for every level by which its heir is higher.
Whole inheritancePrice(const ConfigData& cfg, const EquipRecord& artifact, const EquipRecord& heir,
                       int discount = 0);

// Forging one of the two pieces on offer.
enum class ForgeOffer { orange = 1, artifact = 2 };
inline constexpr std::array forgeOffers{ForgeOffer::orange, ForgeOffer::artifact};

inline constexpr Whole smeltingPointsPerMaterial = 500;

// How many of each forging material (ItemId::forgingMaterials, in order) the piece costs; nothing for an
// unknown type.
std::array<Whole, 3> forgingNeed(ForgeOffer offer, int etype);
ForgeOffer offerOf(const EquipRecord& piece);
// In diamonds.
Whole forgeRerollPrice(ForgeOffer offer);

// A suit piece is forged on an orange piece of the template whose id is the suit's without its last digit,
// and of the suit's level.
int suitMaterialTemplate(int suitCeid);
bool isSuitMaterial(const EquipRecord& piece, const EquipRow& suit);

// Blessing raises a piece's luck by one, up to mostLuck. A high blessing takes as much of a second material.
enum class Blessing { normal, high };
inline constexpr int mostLuck = 9;
// Of each material, for one attempt on a piece of that level.
Whole blessingCost(int level);
// The chance that an attempt succeeds, in percent.
int blessingChance(int luck);
// Whether a failed attempt costs a point of luck.
bool blessingFailureLosesLuck(int luck, Blessing kind);

} // namespace kestrel
