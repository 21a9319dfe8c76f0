// Artifacts that grow by devouring others, and artifacts forged for the arena's prestige.
#include "model/Amounts.h"
#include "model/ArtifactRules.h"
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

constexpr std::size_t mostDevoured = 6;

// What the devoured pieces leave: the stones spent on them, their blessings and half their suit stones.
struct Remains {
    // The stones and the oil are summed with saturation, so a huge total stays at its limit
    // instead of wrapping round.
    Whole stones = 0;
    std::array<Whole, 3> suitStones{}; // red, yellow, blue
    Whole blessingOil = 0;

    void add(const ConfigData& tables, const EquipRecord& piece) {
        stones = saturatingAdd(stones, stonesSpentOn(tables, piece));
        // Luck below zero counts as none, so it takes no oil from the other pieces: lucks of 3 and
        // -2 leave 3.
        blessingOil = saturatingAdd(blessingOil, std::max(piece.luck, 0));
        const std::array<Whole, 3> back = suitStonesBack(tables, piece);
        for (std::size_t colour = 0; colour < back.size(); ++colour)
            suitStones.at(colour) += back.at(colour);
    }

    // Called once for all the devoured pieces together, after the price has been paid.
    void grantTo(Call& call) const {
        grant(call, ItemId::strengtheningStone, stones);
        grant(call, ItemId::redSuitStone, suitStones[0]);
        grant(call, ItemId::yellowSuitStone, suitStones[1]);
        grant(call, ItemId::blueSuitStone, suitStones[2]);
        grant(call, ItemId::blessingOil, blessingOil);
    }
};

// Takes the piece out of the bag.
EquipRecord takeToDevour(Call& call, Whole eid) {
    // A copy, since the erase below destroys the bag's own record while the caller still needs the
    // piece for its experience and remains. As the piece leaves the bag at once, an id listed
    // twice is no longer there the second time.
    EquipRecord piece = pieceToPartWith(call, eid);
    if (!piece.isAdvEquip() || piece.isGemEquip())
        call.refuse("只能吞噬没有镶嵌宝石的神器");
    call.player.equips.erase(eid);
    return piece;
}

Json upAdvp(Call& call, Whole artifactId, std::vector<Whole> fodderIds) {
    EquipRecord& artifact = ownedPiece(call, artifactId);
    if (!artifact.isAdvEquip())
        call.refuse("只有神器才能吞噬其他神器!");
    if (fodderIds.empty())
        call.refuse("请选择要吞噬的神器");
    if (fodderIds.size() > mostDevoured)
        call.refuse("每次最多吞噬{1}件神器", mostDevoured);
    // Besides the rule of the game, this protects the artifact reference: taking that piece out of
    // the bag would leave it dangling.
    if (std::ranges::count(fodderIds, artifactId) > 0)
        call.refuse("神器不能吞噬自己");

    std::vector<EquipRecord> fodder;
    Remains remains;
    for (const Whole eid : fodderIds) {
        fodder.push_back(takeToDevour(call, eid));
        remains.add(call.tables, fodder.back());
    }
    // The price depends on the experience gained and on the artifact as it stands, so both are
    // worked out before the artifact changes.
    const Whole experience = devourExperience(fodder);
    const Whole gold = devourPrice(call.tables, artifact, experience);
    charge(call, ItemId::gold, gold);
    artifact.advexp = saturatingAdd(artifact.advexp, experience);
    // The level is derived from the record, so it must follow the new experience.
    artifact.advlv = artifactLevelAt(artifact);
    remains.grantTo(call);
    return done(artifact, gold, remains.stones, remains.suitStones[0], remains.suitStones[1],
                remains.suitStones[2], remains.blessingOil);
}

Json forgeForPrestige(Call& call, int templateId, ArtifactKind kind) {
    // The offer depends on the player's level and job. The template id comes from the client, so
    // it is checked against the offer before anything is charged.
    const std::vector<const EquipRow*> offer =
        specialForgeOffer(call.tables, call.player.ulv, call.player.ujob);
    if (std::ranges::none_of(offer, [templateId](const EquipRow* row) { return row->eid == templateId; }))
        call.refuse("这件装备不能打造");
    charge(call, ItemId::prestige, specialForgePrice(kind));
    EquipRecord piece = makeEquipment(call, templateId);
    // The code depends on the type of the finished piece as well as on the kind, so it can only be
    // set once the piece is made. A forged artifact starts at level 1 without experience.
    piece.advp = specialArtifactCode(piece.etype, kind);
    piece.advlv = 1;
    piece.advexp = 0;
    return done(putInBagIfRoom(call, std::move(piece)));
}

// This command and the next differ only in the kind, which decides both the price and the artifact
// code.
Json dazaoAdvEquip(Call& call, int templateId) {
    return forgeForPrestige(call, templateId, ArtifactKind::special);
}

Json dazaoAdv2Equip(Call& call, int templateId) {
    return forgeForPrestige(call, templateId, ArtifactKind::doubleAttribute);
}

} // namespace

void addArtifactCommands(Commands& commands) {
    commands.add("upAdvp", upAdvp);
    commands.add("dazaoAdvEquip", dazaoAdvEquip);
    commands.add("dazaoAdv2Equip", dazaoAdv2Equip);
}

} // namespace kestrel::server
