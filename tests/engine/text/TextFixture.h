#pragma once

#include "engine/text/Fonts.h"
#include "tests/engine/scene/StageFixture.h"

namespace kestrel {

using TextFixture = StageFixture;

} // namespace kestrel
