// Improving a piece that the player keeps.
#include "model/ForgeRules.h"
#include "server/game/Clubs.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

#include <utility>

namespace kestrel::server {
namespace {

// Spends stones and gold to raise a piece by one level, or gold to move the three adv values from
// one piece to another of the same etype. Both commands look up the player's own pieces and make
// their checks, then charge, and change the records last.
Json upEquip(Call& call, Whole eid) {
    EquipRecord& piece = ownedPiece(call, eid);
    const std::optional<StrengtheningStep> step =
        nextStrengthening(call.tables, piece, clubSkillBonusOf(call, ClubDiscount::strengthening));
    if (!step)
        call.refuse("已强化到装备的最高强化等级");
    charge(call, ItemId::strengtheningStone, step->stones);
    charge(call, ItemId::gold, step->gold);
    ++piece.uplv;
    return done(piece);
}

Json transAdvp(Call& call, Whole artifactId, Whole heirId) {
    EquipRecord& artifact = ownedPiece(call, artifactId);
    EquipRecord& heir = ownedPiece(call, heirId);
    // One eid given twice is refused here too, as a piece cannot both be and not be an adv piece.
    if (!artifact.isAdvEquip() || heir.isAdvEquip() || heir.etype != artifact.etype)
        call.refuse("神器只能传承给同部位的普通装备");
    // The price depends on the artifact as it stands, so it is worked out before the exchanges
    // below set its values to 0.
    charge(call, ItemId::gold,
           inheritancePrice(call.tables, artifact, heir, clubSkillBonusOf(call, ClubDiscount::inheritance)));
    // An artifact at advlv 3 ends at 0 and the heir at 3; what the heir held is overwritten, not
    // added to.
    heir.advp = std::exchange(artifact.advp, 0);
    heir.advlv = std::exchange(artifact.advlv, 0);
    heir.advexp = std::exchange(artifact.advexp, 0);
    return done(artifact, heir);
}

} // namespace

void addStrengtheningCommands(Commands& commands) {
    commands.add("upEquip", upEquip);
    commands.add("transAdvp", transAdvp);
}

} // namespace kestrel::server
