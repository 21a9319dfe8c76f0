/*
 * Reckons artifact growth and special forging. A cubic curve gives the experience at which each
 * level ends; the span and the level lookup both read it, with the same doubling for artifacts of
 * two attributes, so they agree on every boundary. Devouring first adds up the fodder's
 * experience, and that sum is what devourPrice takes. Forging takes its prices from the arena's
 * goods table, its attributes from a table by equipment type and its templates from the
 * configuration.
 */
#include "model/ArtifactRules.h"

#include "model/Amounts.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"

#include "engine/base/Error.h"

#include <algorithm>
#include <map>

namespace kestrel {
namespace {

constexpr double goldPerExperience = 5000;

// The first attribute of each type, from the weapon to the clothes, and the second of an artifact of two.
struct SpecialAttributes {
    int first = 0;
    int second = 0;
};

// The row of a type is its number less one, so the rows must keep the order of the types.
constexpr std::array<SpecialAttributes, EquipType::all.size()> specialAttributes{{
    {Props::DRAIN_HP, Props::DMG_INC_RATE},
    {Props::MAGIC_DEF_REDUCE, Props::MAGIC_DEF_INC_RATE},
    {Props::REF_DAMAGE, Props::HP_INC_RATE},
    {Props::CALM, Props::DODGE_INC_RATE},
    {Props::MANA_BURN, Props::MP_INC_RATE},
    {Props::WEAK, Props::EXTRA_CC_DMG_RATE},
    {Props::STUN, Props::CC_INC_RATE},
    {Props::PHYSIC_DEF_REDUCE, Props::PHYSIC_DEF_INC_RATE},
}};

// Must stay above every first attribute, or the two parts of a code could no longer be told apart.
// qualityLook relies on the same unit.
constexpr int secondAttributeUnit = 1000;

// Levels beyond this would take more experience than a whole number holds.
constexpr int highestReckonedLevel = 100'000;

Whole doubledIfTwofold(const EquipRecord& artifact, Whole experience) {
    return artifact.isAdv2Equip() ? saturatingAdd(experience, experience) : experience;
}

} // namespace

Whole artifactLevelEnd(int level) {
    // The curve gives 1, 4, 12 and 29 for levels 1 to 4. Level 0 gives -1, which is why the span
    // below sets the start of level 1 itself. Reckoning in doubles keeps the cube from overflowing
    // an int.
    const double l = std::clamp(level, 0, highestReckonedLevel);
    return toWhole((4 * l * l * l - 9 * l * l + 17 * l - 6) / 6);
}

ArtifactLevelSpan artifactLevelSpan(const EquipRecord& artifact) {
    // A missing or negative level counts as 1. Level 2 runs from 1 to 4, or from 2 to 8 with two
    // attributes.
    const int level = std::max(artifact.advlv, 1);
    return {.start = level == 1 ? 0 : doubledIfTwofold(artifact, artifactLevelEnd(level - 1)),
            .end = doubledIfTwofold(artifact, artifactLevelEnd(level))};
}

int artifactLevelAt(const EquipRecord& artifact) {
    int level = 1;
    // Experience equal to a level's end already belongs to the next level: 4 reaches level 3, but
    // only level 2 with two attributes. The bound ends the loop, since the curve stops rising
    // there.
    while (level < highestReckonedLevel &&
           doubledIfTwofold(artifact, artifactLevelEnd(level)) <= artifact.advexp)
        ++level;
    return level;
}

Whole devourExperience(std::span<const EquipRecord> fodder) {
    Whole experience = 0;
    for (const EquipRecord& piece : fodder)
        experience = saturatingAdd(experience, saturatingAdd(std::max<Whole>(piece.advexp, 0), 1));
    return experience;
}

Whole devourPrice(const ConfigData& cfg, const EquipRecord& artifact, Whole experience) {
    // The factor follows the template's level, not the artifact's own. With a factor of 40, 7
    // experience costs 7 * 5000 * 40 = 1,400,000 gold.
    const int factor = equipLevelRoundedDown(cfg.cfg_equip.orBlank(artifact.ceid).lv);
    return toWhole(static_cast<double>(experience) * goldPerExperience * factor);
}

Whole specialForgePrice(ArtifactKind kind) {
    for (const arena::Goods& goods : arena::exchangeGoods())
        if (goods.artifact == kind)
            return goods.cost;
    // Reached only when the goods table has no row of that kind, so removing an artifact row there
    // makes this throw.
    throw Error("No goods forge artifacts of kind {}", static_cast<int>(kind));
}

int specialArtifactCode(int etype, ArtifactKind kind) {
    if (etype < 1 || etype > std::ssize(specialAttributes))
        return 0;
    const SpecialAttributes& attributes = specialAttributes.at(etype - 1);
    // First attribute 7 and second 12 would make 12007.
    return kind == ArtifactKind::doubleAttribute ? attributes.first + secondAttributeUnit * attributes.second
                                                 : attributes.first;
}

std::vector<const EquipRow*> specialForgeOffer(const ConfigData& cfg, int level, int job) {
    std::map<int, const EquipRow*> bestOfType;
    for (const EquipRow& row : cfg.cfg_equip) {
        if (row.lv > level || row.ismain != 0 || row.star != Quality::orange ||
            (row.ejob != JobId::any && row.ejob != job))
            continue;
        // The reference makes the slot, null at first, and only for rows that passed the filter,
        // so the offer holds no null pointers. The strict comparison keeps the earlier row when
        // levels are equal.
        const EquipRow*& best = bestOfType[row.etype];
        if (!best || row.lv > best->lv)
            best = &row;
    }
    // The map's order puts the offer in order of type. The pointers lead into the configuration,
    // so the offer must not outlive it.
    std::vector<const EquipRow*> offer;
    for (const auto& [etype, row] : bestOfType)
        offer.push_back(row);
    return offer;
}

} // namespace kestrel
