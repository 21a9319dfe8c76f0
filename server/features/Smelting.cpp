// Smelting and forging.
#include "server/frame/Call.h"

namespace kestrel::server {
namespace {

// The one material that this player can make from smelting points.
int ownMaterial(const Player& player) {
    return ItemId::forgingMaterials.at(player.uid % ItemId::forgingMaterials.size());
}

Json getForgeInfonew(Call& call) {
    return done(Record{
        {"forgepoint", call.player.forgepoint}, {"forgets", call.now}, {"itemid", ownMaterial(call.player)}});
}

} // namespace

void addSmeltingCommands(Commands& commands) {
    commands.add("getForgeInfonew", getForgeInfonew);
}

} // namespace kestrel::server
