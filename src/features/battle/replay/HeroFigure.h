/*
 * Offers a hero preview while its class stays out of sight.
 */
#pragma once

#include "contracts/battle.h"

namespace kestrel {

struct ReplayContext;

std::shared_ptr<HeroPreview> makeHeroPreview(ReplayContext& context, const HeroLook& look);

} // namespace kestrel
