/*
 * Grants a medal on the practice server, lets the caller alter it there, and mirrors the result in
 * the client's model when a player is logged in.
 */
#include "tools/drive/Medals.h"

#include "model/Model.h"
#include "server/PracticeServer.h"
#include "server/game/Medals.h"

namespace kestrel {

Whole giveMedal(Driver& player, int cpid, int auraid, const std::function<void(MedalRecord&)>& change) {
    const bool inGame = player.game().user.uid != 0;
    MedalRecord given;
    player.server().act(inGame ? player.account() : "Ash", [&](server::Call& call) {
        MedalRecord& medal = server::grantMedal(call, cpid, auraid);
        if (change)
            change(medal);
        // Copied only after the change, so the client's inventory files the altered medal.
        given = medal;
    });
    if (inGame) {
        player.game().model.inventory.storeMedal(given);
        player.game().model.events.medalsChanged();
    }
    return given.pid;
}

} // namespace kestrel
