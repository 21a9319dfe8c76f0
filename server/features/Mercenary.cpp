// The mercenaries: who fights, and with what.
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Mercenaries.h"

namespace kestrel::server {
namespace {

// The client shows the first of the list, so it begins with a job whose loot the hero cannot use.
Json getPartner(Call& call) {
    const Player& player = call.player;
    Json::Array records;
    for (const int offset : JobId::all)
        if (const int job = (player.ujob + offset - 1) % JobId::mage + 1; player.mercenaries.contains(job))
            records.push_back(mercenaryRecord(call, job));
    return done(records, player.partnerid);
}

Json setPartner(Call& call, Whole partnerid, int fights) {
    const Whole chosen = mercenaryId(mercenaryJob(call, partnerid));
    call.player.partnerid = fights != 0 ? chosen : 0;
    return done(call.player.partnerid,
                propString(medalAuraProps(call.tables, call.player, call.player.partnerid)));
}

Json setPartnerEquipZr(Call& call, Whole partnerid, Whole eid, int etype, int whichSlot) {
    const int job = mercenaryJob(call, partnerid);
    wear(call, partnerid, eid, etype, whichSlot);
    return done(propString(wornProps(call.tables, call.player, partnerid)), partnerid,
                powerOf(mercenaryPanel(call.tables, call.player, job)));
}

Json discount(Call&) {
    constexpr int fullPrice = 100;
    return done(fullPrice);
}

} // namespace

void addMercenaryCommands(Commands& commands) {
    commands.add("getPartner", getPartner);
    commands.add("setPartner", setPartner);
    commands.add("setPartnerEquipZr", setPartnerEquipZr);
    commands.add("discount", discount);
}

} // namespace kestrel::server
