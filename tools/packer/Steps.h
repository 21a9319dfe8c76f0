#pragma once

#include "tools/packer/Plan.h"

namespace kestrel::packer {

// A step looks at one kind of content and adds its jobs and problems to the plan.
using Step = void (*)(const Project&, Plan&);

void planSounds(const Project& project, Plan& plan);
void planArt(const Project& project, Plan& plan);
void planLayouts(const Project& project, Plan& plan);
void planTables(const Project& project, Plan& plan);
void planTranslations(const Project& project, Plan& plan);

// Those with the longest jobs come first, so that the cores finish together.
inline constexpr Step steps[] = {planSounds, planTables, planArt, planLayouts, planTranslations};

} // namespace kestrel::packer
