/*
 * Shows two mercenary dialogs straight through the dialog manager, then lets the game settle
 * before returning to the caller.
 */
#include "tools/drive/MercenaryGrowth.h"

#include "contracts/mercenary.h"
#include "model/Model.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {

void openMercenarySkills(Driver& player) {
    Game& game = player.game();
    // Without a current partner there is no mainp for the route, so only a message appears.
    if (const PartnerRecord* shown = game.model.partners.curPartner())
        game.dialogs.showDialog(route::PartnerSkill{shown->mainp});
    else
        game.messages.show(_TEXT("当前选择的佣兵为未开启佣兵"));
    player.settle();
}

void openSpecializationTraining(Driver& player) {
    player.game().dialogs.showDialog(route::PartnerSelectTrain{});
    player.settle();
}

} // namespace kestrel
