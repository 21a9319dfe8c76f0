/*
 * Checks the player's level and then the current mercenary, if the caller gave words for the
 * refusal, and asks the server for the wait.
 */
#include "features/events/MedalPrayer.h"

#include "contracts/medals.h"
#include "model/FixedTables.h"
#include "model/Model.h"
#include "model/User.h"
#include "ui/Toolkit.h"

namespace kestrel {

void openMedalPrayer(Game& game, std::string_view whileUnloaded) {
    if (!whileUnloaded.empty()) {
        const int level = FixedTables::cfg_playlv.soul;
        if (game.user.ulv < level)
            return game.messages.show(_TEXT("人物等级{1}级开启勋章", level));
        if (!game.model.partners.curPartner())
            return game.messages.show(_TEXT(whileUnloaded));
    }
    // The dialog's route carries the seconds, so it can be opened only from the reply.
    ask(game, command::GetPetHTime{}, [&game](const command::GetPetHTime::Reply& wait) {
        game.dialogs.showDialog(route::PartnerGetPet{wait.secondsToFree});
    });
}

} // namespace kestrel
