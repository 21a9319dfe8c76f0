/*
 * Registers all the forge's views with the game through one call.
 */
#include "features/forge/Forge.h"

namespace kestrel {

// The whole game is passed each time and converts to the DialogManager or ScreenManager that the
// signature in Forge.h asks for.
void installForge(Game& game) {
    addEquipQianghua(game);
    addEquipChuancheng(game);
    addEquipRonglian(game);
    addEquipRonglianDialog(game);
    addEquipRonglianChangeRecord(game);
    addEquipRonglianDazao(game);
    addEquipRonglianRequestList(game);
    addItemChoosers(game);
    addGemUp(game);
    addMiningCompound(game);
    addGemEmbed(game);
    addEquipTunshi(game);
    addEquipTeshuDazao(game);
    addEquipSuitSelect(game);
    addEquipSuitForge(game);
    addEquipXilian(game);
    addWishSystem(game);
}

} // namespace kestrel
