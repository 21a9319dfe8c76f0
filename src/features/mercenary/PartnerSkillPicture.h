#pragma once

#include "engine/widgets/Image.h"

namespace kestrel {

struct ConfigData;

// The icon of a mercenary's skill; a blank one for a skill that the tables lack.
void showPartnerSkillPicture(const ConfigData& cfg, Image& image, int skillId);

} // namespace kestrel
