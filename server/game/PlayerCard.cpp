/*
 * Builds the reply that shows one player to another. One helper gathers who he is, with his club
 * and signature, the other what his gear, mount and mercenary give; playerCard joins both with the
 * hero's worn pieces.
 */
#include "server/game/PlayerCard.h"

#include "server/game/Clubs.h"
#include "server/game/Equipment.h"
#include "server/game/Hero.h"
#include "server/game/Mercenaries.h"
#include "server/game/Population.h"

namespace kestrel::server {
namespace {

Json cardHeader(Visit& visit, const Player& player) {
    // Goes through the portrait for the name, so that a computer player appears under the name in
    // the tables and not the one stored with him.
    const Portrait portrait = portraitOf(visit.tables, player);
    return Record{{"uid", portrait.uid},
                  {"uname", portrait.uname},
                  {"ujob", portrait.ujob},
                  {"sex", portrait.sex},
                  {"ulv", portrait.ulv},
                  {"zhanli", portrait.zhanli},
                  {"cname", clubNameOf(visit, player.uid)},
                  {"nowchid", player.nowchid},
                  {"sig", signatureOf(visit, player.uid)}};
}

Json cardAttributes(const ConfigData& tables, const Player& player) {
    // Stage 0 tells that he is not riding, whatever mount he owns.
    return Record{{"horse", player.riding ? player.mountStage : 0},
                  {"ep", propString(wornProps(tables, player, theHero))},
                  {"horseep", mountOf(tables, player).horseep},
                  {"partneraura", propString(medalAuraProps(tables, player, player.partnerid))}};
}

} // namespace

Json playerCard(Visit& visit, const Player& player) {
    Json::Array worn;
    // The mercenary's pieces lie in the same map and are left out here.
    for (const auto& [slot, piece] : wornBy(player, theHero))
        worn.push_back(Archive::save(piece));
    return done(cardHeader(visit, player), cardAttributes(visit.tables, player), worn);
}

} // namespace kestrel::server
