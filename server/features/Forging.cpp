// Forging the pieces on offer from the three materials, and the materials themselves.
#include "server/game/Forging.h"
#include "model/ForgeRules.h"
#include "server/frame/Deferred.h"
#include "server/game/Equipment.h"
#include "server/game/Mailbox.h"
#include "server/game/Population.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// Used to put the answer off, to look for one that waits and to register its handler, so the three
// cannot drift apart.
constexpr auto answerAction = "answerMaterialRequest";
// How long a computer player takes to answer a request, in seconds.
constexpr int quickestAnswer = 60;
constexpr int slowestAnswer = 600;

// Finds the offer with this id or refuses. The reference points into the player's offers, so it is
// good only while these are not replaced. No return follows the refusal, because refuse does not
// come back.
const EquipRecord& offered(Call& call, Whole eid) {
    for (const EquipRecord& piece : forgeOffers(call))
        if (piece.eid == eid)
            return piece;
    call.refuse("这件装备已不再提供打造，请重新打开熔炉");
}

// Forges an offered piece: pays the materials, makes the piece and puts it in the bag.
Json dazaoEquip(Call& call, Whole eid) {
    // A copy, so that nothing done below to the player's things can change the piece that is being
    // forged.
    const EquipRecord piece = offered(call, eid);
    const std::array<Whole, 3> need = forgingNeed(offerOf(piece), piece.etype);
    Json::Array used;
    // need and forgingMaterials run in parallel: place k of one is the amount of the material at
    // place k of the other.
    for (std::size_t k = 0; k < need.size(); ++k) {
        const int material = ItemId::forgingMaterials.at(k);
        charge(call, material, need.at(k));
        // Only materials that are really used are reported to the client.
        if (need.at(k) > 0)
            used.push_back(Record{{"itemid", material}, {"count", need.at(k)}});
    }
    // A new record is made from the offer's ceid, and advp and advlv are then carried over;
    // without these the player would get other values than the offer showed.
    EquipRecord forged = makeEquipment(call, piece.ceid);
    forged.advp = piece.advp;
    forged.advlv = piece.advlv;
    return done(Json(std::move(used)), putInBag(call, std::move(forged)));
}

// A computer player of the material answers each request after a while with what is missing.
Json oneKeyRequest(Call& call, Whole eid) {
    const EquipRecord& piece = offered(call, eid);
    const std::array<Whole, 3> need = forgingNeed(offerOf(piece), piece.etype);
    bool asked = false;
    for (std::size_t k = 0; k < need.size(); ++k) {
        const int material = ItemId::forgingMaterials.at(k);
        // With 5 needed and 2 owned, 3 are missing. A result of 0 or less means that there is
        // enough.
        const Whole missing = need.at(k) - owned(call.player, material);
        // The player's own material is never asked for; he gets that from changeItem for smelting
        // points.
        if (missing <= 0 || material == ownMaterial(call.player.uid))
            continue;
        // A request of the material that waits stands for this one.
        const auto ofThisMaterial = [material](const Json& detail) {
            return detail.at(0).integer() == material;
        };
        // Clicking again does not pile up answers. The amount of the waiting request stays as it
        // was, even if more is missing by now.
        if (!isWaiting(call, answerAction, call.player.uid, ofThisMaterial))
            doLater(call, call.random.between(quickestAnswer, slowestAnswer), answerAction, call.player.uid,
                    list(material, missing));
        // Set for a request that already waits too, so the player is refused only when there is
        // nothing to ask for.
        asked = true;
    }
    if (!asked)
        call.refuse("没有需要向其他玩家请求的材料");
    return done();
}

// The answer comes by mail, so that the player's counts change only when the client is told.
void answerMaterialRequest(Visit& visit, Whole uid, const Json& detail) {
    // The detail is the pair that oneKeyRequest put off: the material, then the missing amount.
    const int material = detail.at(0).integer();
    const Whole count = detail.at(1).whole();
    const std::vector<Whole> givers = computersWithMaterial(visit, material);
    // The giver is looked for only now, when the answer is due. Without any there is no letter, as
    // the pick below needs a candidate.
    if (givers.empty() || count <= 0)
        return;
    const Whole giver = visit.random.pick(givers);
    Letter letter{
        .text = {"{1}接受了你的交换请求", {shownName(visit.tables, visit.store.open<Player>(giver))}},
        .sender = giver,
        .items = {{material, count}}};
    deliver(visit, uid, std::move(letter));
}

Json randEquip(Call& call, int tab) {
    // The number comes from the client, so it is checked before the cast; only these two kinds of
    // offer can be rerolled.
    if (tab != static_cast<int>(ForgeOffer::orange) && tab != static_cast<int>(ForgeOffer::artifact))
        call.refuse("参数错误");
    const auto offer = static_cast<ForgeOffer>(tab);
    charge(call, ItemId::diamonds, forgeRerollPrice(offer));
    // Both kinds start as an orange piece for the hero; an artifact gets its further rolls on top.
    EquipRecord fresh = makeOrangeForHero(call);
    if (offer == ForgeOffer::artifact)
        rollArtifact(call, fresh);
    // Only the offer of the chosen kind is replaced, and the others stay as they were.
    for (EquipRecord& piece : forgeOffers(call))
        if (offerOf(piece) == offer)
            piece = fresh;
    return done(list(fresh));
}

// Turns smelting points into one piece of the player's own material, which his uid decides. The
// test comes first, so the points never fall below 0.
Json changeItem(Call& call) {
    if (call.player.forgepoint < smeltingPointsPerMaterial)
        call.refuse("熔炼值不足{1}", smeltingPointsPerMaterial);
    call.player.forgepoint -= smeltingPointsPerMaterial;
    const int material = ownMaterial(call.player.uid);
    grant(call, material, 1);
    return done(material, 1);
}

} // namespace

void addForgingCommands(Commands& commands) {
    commands.add("dazaoEquip", dazaoEquip);
    commands.add("oneKeyRequest", oneKeyRequest);
    commands.add("randEquip", randEquip);
    commands.add("changeItem", changeItem);
}

void addForgingActions(DeferredActions& actions) {
    actions.add(answerAction, answerMaterialRequest);
}

} // namespace kestrel::server
