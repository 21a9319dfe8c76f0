#pragma once

#include "model/Records.h"

// The smithy's prices, which the client shows and the server charges. A discount is in 1/10000.
namespace kestrel {

struct ConfigData;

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

} // namespace kestrel
