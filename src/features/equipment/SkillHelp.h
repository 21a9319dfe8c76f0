#pragma once

#include "engine/widgets/RichTextElement.h"

namespace kestrel {

// The rules of skills, and the states that they cause.
Runs helpSkill();

} // namespace kestrel
