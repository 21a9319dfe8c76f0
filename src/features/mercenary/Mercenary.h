#pragma once

namespace kestrel {

struct Game;

void installMercenary(Game& game);

void addPartnerDetail(Game& game);

void addPartnerSkill(Game& game);
void addPartnerSkillLock(Game& game);
void addPartnerSkillList(Game& game);
void addPartnerSelectTrain(Game& game);

} // namespace kestrel
