#pragma once

#include "model/ArenaRules.h"
#include "model/Records.h"

#include <span>

// How artifacts grow by devouring others, and the artifacts that prestige forges: the client shows these
// rules and the practice server keeps them.
namespace kestrel {

struct ConfigData;
struct EquipRow;

// The total experience at which a level of a one-attribute artifact ends.
Whole artifactLevelEnd(int level);

struct ArtifactLevelSpan {
    Whole start = 0;
    Whole end = 0;
};

// Where the artifact's level starts and ends. An artifact of two attributes needs twice as much.
ArtifactLevelSpan artifactLevelSpan(const EquipRecord& artifact);
// The level that an artifact of so much experience has reached.
int artifactLevelAt(const EquipRecord& artifact);

// Each piece devoured gives its own experience and one more.
Whole devourExperience(std::span<const EquipRecord> fodder);
// The gold that devouring pieces of that much experience costs.
Whole devourPrice(const ConfigData& cfg, const EquipRecord& artifact, Whole experience);

using arena::ArtifactKind;

// In prestige.
Whole specialForgePrice(ArtifactKind kind);
// The artifact code that special forging gives a piece of that type; 0 for an unknown type.
int specialArtifactCode(int etype, ArtifactKind kind);
// For each type, the highest orange template that a hero of that level and job may forge, by type.
std::vector<const EquipRow*> specialForgeOffer(const ConfigData& cfg, int level, int job);

} // namespace kestrel
