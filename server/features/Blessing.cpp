// Blessing a piece to raise its luck.
#include "model/ForgeRules.h"
#include "server/game/Equipment.h"
#include "server/game/Wallet.h"

namespace kestrel::server {
namespace {

// The numbers are sent to the client as the whole answer, so they must not change.
enum class Outcome { success = 1, kept = 2, lost = 3 };

Json bless(Call& call, Whole eid, Blessing kind) {
    EquipRecord& piece = ownedPiece(call, eid);
    if (piece.luck >= mostLuck)
        call.refuse("幸运值到达上限");
    // The oil is spent whatever the outcome; a high blessing takes as many lucky charms on top.
    const Whole cost = blessingCost(piece.lv);
    charge(call, ItemId::blessingOil, cost);
    if (kind == Blessing::high)
        charge(call, ItemId::luckyCharm, cost);

    Outcome outcome = Outcome::kept;
    // The chance is in percent, so 25 becomes 0.25. Losing luck is considered only after this roll
    // has failed.
    if (call.random.chance(blessingChance(piece.luck) / 100.0))
        outcome = Outcome::success;
    else if (blessingFailureLosesLuck(piece.luck, kind))
        outcome = Outcome::lost;
    // A loss takes one point but stops at zero: 3 becomes 2, and 0 stays 0 though the answer still
    // says lost.
    if (outcome == Outcome::success)
        ++piece.luck;
    else if (outcome == Outcome::lost)
        piece.luck = std::max(piece.luck - 1, 0);
    return list(static_cast<int>(outcome));
}

Json upLuck(Call& call, Whole eid) {
    return bless(call, eid, Blessing::normal);
}

Json upLuckH(Call& call, Whole eid) {
    return bless(call, eid, Blessing::high);
}

} // namespace

void addBlessingCommands(Commands& commands) {
    commands.add("upLuck", upLuck);
    commands.add("upLuckH", upLuckH);
}

} // namespace kestrel::server
