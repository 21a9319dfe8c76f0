#include "ui/PlayerCard.h"

#include "core/Lang.h"
#include "model/PlayerRecords.h"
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
    auto open = [&game, uid, mode, parent = std::string(aboveDialog)](const Value& reply) {
        if (!reply[2].isTable())
            return;
        const View* above = parent.empty() ? nullptr : game.dialogs.find(parent);
        if (above && !above->isShown())
            above = nullptr;
        game.dialogs.showSubDialog(above, route::PvpDetail{uid, mode, reply});
    };
    game.commands.sendCommandAlert("getPvpDetail", {uid}, toastingRefusals(game, std::move(open)));
}

} // namespace kestrel
