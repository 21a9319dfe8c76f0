/*
 * Declares the functions that install the mercenary feature into a game and add its dialogs to a
 * dialog manager.
 */
#pragma once

namespace kestrel {

class DialogManager;
struct Game;

void installMercenary(Game& game);

void addPartnerDetail(DialogManager& dialogs);

void addPartnerSkill(DialogManager& dialogs);
void addPartnerSkillLock(DialogManager& dialogs);
void addPartnerSkillList(DialogManager& dialogs);
void addPartnerSelectTrain(DialogManager& dialogs);

} // namespace kestrel
