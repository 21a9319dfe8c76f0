/*
 * Builds another player's card from a server reply and computes his panel.
 * PlayerDetailRecord::from copies the player and equipment fields, then hands the worn pieces to
 * placeOnCard, which asks cardSlotOf for each slot. panelOf later parses the attribute texts that
 * the record keeps unparsed.
 */
#include "model/PlayerDetail.h"

#include "core/Value.h"
#include "model/UserProps.h"

namespace kestrel {

PlayerDetailRecord PlayerDetailRecord::from(const Value& payload) {
    PlayerDetailRecord player;
    player.succeeded = payload.succeeded();
    // A refusal carries only its message; the other fields keep their defaults.
    if (!player.succeeded) {
        player.message = payload.message();
        return player;
    }
    const Value uinfo = payload[2];
    player.uid = uinfo["uid"].whole();
    player.ujob = uinfo["ujob"].integer();
    player.sex = uinfo["sex"].integer();
    player.ulv = uinfo["ulv"].integer();
    player.uname = uinfo["uname"].text();
    player.zhanli = uinfo["zhanli"].text();
    player.cname = uinfo["cname"].text();
    player.nowchid = uinfo["nowchid"].integer();

    const Value uequip = payload[3];
    player.horse = uequip["horse"].integer();
    player.ep = uequip["ep"].text();
    player.horseep = uequip["horseep"].text();
    player.partneraura = uequip["partneraura"].text();

    std::vector<EquipRecord> pieces = payload[4].listOf(EquipRecord::from);
    // Done before placing, since placeOnCard copies the pieces and later updates would not reach
    // the card.
    for (EquipRecord& piece : pieces)
        piece.updateEquipInfo();
    player.slots = placeOnCard(pieces);
    return player;
}

std::optional<int> cardSlotOf(const EquipRecord& piece) {
    // Keeps types without a card slot away from slotsOfType.
    if (piece.etype < EquipType::weapon || piece.etype > EquipType::clothes)
        return std::nullopt;
    const SlotPair slots = slotsOfType(piece.etype);
    return piece.euser == 1 ? slots.first : slots.second;
}

std::map<int, EquipRecord> placeOnCard(const std::vector<EquipRecord>& pieces) {
    std::map<int, EquipRecord> slots;
    for (const EquipRecord& piece : pieces)
        if (const std::optional<int> slot = cardSlotOf(piece))
            slots.insert_or_assign(*slot, piece);
    return slots;
}

PropTable panelOf(const ConfigData& cfg, const PlayerDetailRecord& player) {
    // Uses the other player's own job and level, not those of the logged-in user.
    const PropTable naked = UserProps::getBaseProps(player.ujob, player.ulv);
    return UserProps::getPanelProps(
        cfg, player.ulv,
        {naked, parseProps(player.ep), parseProps(player.horseep), parseProps(player.partneraura)});
}

} // namespace kestrel
