/*
 * Opens a player's card once the server has answered, or toasts a text for a computer player
 * without asking.
 */
#include "ui/PlayerCard.h"

#include "core/Lang.h"
#include "model/PlayerRecords.h"
#include "ui/Ask.h"
#include "ui/DialogManager.h"
#include "ui/Game.h"
#include "ui/MessageManager.h"

namespace kestrel {

void openPlayerCard(Game& game, Whole uid, route::PvpDetail::Mode mode, std::string_view aboveDialog,
                    std::string_view aboutComputer) {
    if (isComputerPlayer(uid)) {
        if (!aboutComputer.empty())
            game.messages.show(_TEXT(aboutComputer));
        return;
    }
    // The name is copied because the reply comes later. The dialog is looked up only then, since
    // it may have closed meanwhile; the card then opens without one above.
    auto open = [&game, uid, mode,
                 parent = std::string(aboveDialog)](const command::GetPvpDetail::Reply& reply) {
        // Without a table at this place no card opens.
        if (!reply.payload[2].isTable())
            return;
        const View* above = parent.empty() ? nullptr : game.dialogs.find(parent);
        if (above && !above->isShown())
            above = nullptr;
        game.dialogs.showSubDialog(above, route::PvpDetail{uid, mode, reply.payload});
    };
    ask(game, command::GetPvpDetail{uid}, std::move(open));
}

} // namespace kestrel
