#pragma once

namespace kestrel {

struct Game;

void installMercenary(Game& game);

void addSkillNew(Game& game);
void addSkillSelect(Game& game);
void addSkillUpgrade(Game& game);
void addSkillPvp(Game& game);
void addPetvpet(Game& game);
void addPetOrder(Game& game);
void addTrainPartner(Game& game);
void addTrainMap(Game& game);
void addTrainFriend(Game& game);

void addMedalArrivals(Game& game);
void addPartnerGetPet(Game& game);
void addPartnerPetup(Game& game);
void addPetHecheng(Game& game);
void addPetTunshi(Game& game);
void addPetbag(Game& game);
void addPetbagSelect(Game& game);
void addPartnerDetail(Game& game);

void addPartnerSkill(Game& game);
void addPartnerSkillLock(Game& game);
void addPartnerSkillList(Game& game);
void addPartnerSelectTrain(Game& game);

} // namespace kestrel
