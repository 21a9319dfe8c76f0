#pragma once

namespace kestrel {

struct Game;

void installSkills(Game& game);

void addSkillNew(Game& game);
void addSkillSelect(Game& game);
void addSkillUpgrade(Game& game);
void addSkillPvp(Game& game);

} // namespace kestrel
