#pragma once

namespace kestrel {

struct Game;

void installForge(Game& game);

// One for each view, at the end of its source file.
void addEquipQianghua(Game& game);
void addEquipChuancheng(Game& game);
void addEquipRonglian(Game& game);
void addEquipRonglianDialog(Game& game);
void addEquipRonglianChangeRecord(Game& game);
void addEquipRonglianDazao(Game& game);
void addEquipRonglianRequestList(Game& game);
void addItemChoosers(Game& game);
void addGemUp(Game& game);
void addMiningCompound(Game& game);
void addGemEmbed(Game& game);
void addEquipTunshi(Game& game);
void addEquipTeshuDazao(Game& game);
void addEquipSuitSelect(Game& game);
void addEquipSuitForge(Game& game);
void addEquipXilian(Game& game);
void addWishSystem(Game& game);

} // namespace kestrel
