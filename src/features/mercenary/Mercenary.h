#pragma once

namespace kestrel {

struct Game;

void installMercenary(Game& game);

void addSkillNew(Game& game);
void addSkillSelect(Game& game);
void addSkillUpgrade(Game& game);
void addSkillPvp(Game& game);

void addPartnerSkill(Game& game);
void addPartnerSkillLock(Game& game);
void addPartnerSkillList(Game& game);
void addPartnerSelectTrain(Game& game);

} // namespace kestrel
