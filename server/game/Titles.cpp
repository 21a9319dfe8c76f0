/*
 * Adds a title to the player's set and mails only when the insertion was new; unknown titles and
 * computer players get no mail.
 */
#include "server/game/Titles.h"

#include "model/PlayerRecords.h"
#include "server/game/Mailbox.h"

namespace kestrel::server {

void earnTitle(Call& call, int titleId) {
    if (!call.tables.cfg_chenghao.contains(titleId) || !call.player.titles.insert(titleId).second)
        return;
    if (!isComputerPlayer(call.player.uid))
        deliver(call, call.player.uid, {.kind = MailKind::title, .subject = titleId});
}

} // namespace kestrel::server
