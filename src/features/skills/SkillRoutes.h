#pragma once

#include "contracts/skills.h"

namespace kestrel {

// What the upgrade dialog opens with: the skill's current row and the player's progress in it.
route::SkillUpgrade upgradeRoute(const LearnedSkill& learned, int sid, int setKind);

// The learned entry of a skill, by its number; a blank one for a skill the list lacks.
LearnedSkill learnedOf(const std::optional<std::vector<LearnedSkill>>& skills, int sid);

} // namespace kestrel
