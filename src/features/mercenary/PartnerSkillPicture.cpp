#include "features/mercenary/PartnerSkillPicture.h"

#include "model/ConfigData.h"
#include "model/MercenaryGrowth.h"
#include "ui/UICommon.h"

#include <fmt/format.h>

namespace kestrel {

void showPartnerSkillPicture(const ConfigData& cfg, Image& image, int skillId) {
    // The previous skill's icon must not stay when this one has none.
    image.setPicture("res/equip/0.png");
    const SkillRow* skill = cfg.cfg_skill.find(skillId);
    const int picture = skillId == plainAttackSkill ? plainAttackSkill : skill ? skill->picindex : 0;
    if (picture != 0)
        UICommon::loadExternalTexture(image, fmt::format("res/skill/{}.png", picture));
}

} // namespace kestrel
