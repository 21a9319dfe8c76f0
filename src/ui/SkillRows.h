#pragma once

#include "ui/WidgetDelegate.h"

namespace kestrel {

struct Game;
struct SkillRow;

enum class SkillRowTitle { withLevel, nameOnly };

// Paints one row of the skill lists: icon, title, description, and its cost or the level that opens it.
// The buttons are left hidden for the caller. Returns whether the player's level has opened the skill.
bool paintSkillRow(Game& game, const WidgetDelegate& row, const SkillRow& skill, SkillRowTitle title);

} // namespace kestrel
