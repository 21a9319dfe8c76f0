/*
 * Declares installSkills and the four functions through which it registers the skill dialogs.
 */
#pragma once

namespace kestrel {

class DialogManager;
struct Game;

void installSkills(Game& game);

void addSkillNew(DialogManager& dialogs);
void addSkillSelect(DialogManager& dialogs);
void addSkillUpgrade(DialogManager& dialogs);
void addSkillPvp(DialogManager& dialogs);

} // namespace kestrel
