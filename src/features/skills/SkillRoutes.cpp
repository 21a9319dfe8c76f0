/*
 * Builds the entry that the upgrade dialog opens with, and finds a learned skill by its number,
 * keeping nowsid derived from the skill id.
 */
#include "features/skills/SkillRoutes.h"

#include "model/SkillSets.h"

namespace kestrel {

route::SkillUpgrade upgradeRoute(const LearnedSkill& learned, int sid, int setKind) {
    LearnedSkill skill = learned;
    skill.skillid = sid;
    skill.nowsid = skillNumber(sid);
    return {skill, setKind};
}

LearnedSkill learnedOf(const std::optional<std::vector<LearnedSkill>>& skills, int sid) {
    // Matches on the number, so an entry is found even if its skillid is of another level.
    if (skills)
        for (const LearnedSkill& skill : *skills)
            if (skill.nowsid == skillNumber(sid))
                return skill;
    return {.skillid = sid, .nowsid = skillNumber(sid)};
}

} // namespace kestrel
