/*
 * Changes worn equipment in two phases. wear checks the change, offers the replaced piece to the
 * other side and sends a WearOrder out as an event, leaving the slots untouched. apply takes that
 * same order back with the server's reply, moves the pieces, stores the new attributes and then
 * announces the result.
 */
#include "model/Wardrobe.h"

#include "core/Value.h"

#include <utility>

namespace kestrel {

std::vector<Json> WearOrder::parameters() const {
    if (forHero())
        return {eid, typeOfSlot(slot), euserOfSlot(slot)};
    return {partnerid, eid, typeOfSlot(slot), euserOfSlot(slot)};
}

void Wardrobe::wear(int wearer, int slot, Whole eid) {
    WearOrder order{.wearer = wearer, .slot = slot, .eid = eid};
    const EquipRecord* piece = user_.findEquip(eid);
    if (!order.forHero()) {
        const PartnerRecord* partner = partners_.ofJob(wearer);
        if (!partner)
            return;
        // A piece without a record, or eid 0 for taking off, skips this check. The hero's pieces
        // are not checked here at all.
        if (piece && !isWearableAt(*piece, user_.ulv)) {
            events_.say(_TEXT("无法穿比佣兵等级高10级的装备"));
            return;
        }
        order.partnerid = partner->partnerid;
    }
    const EquipRecord* replaced = marks_.worn(wearer, slot);
    if (!replaced) {
        // Filling an empty slot asks for the hint with a mercenary, not with the hero.
        order.showXilian = piece && !order.forHero();
    } else if (replaced != piece) {
        // Skipped when the same piece is worn again, as wearAgain does: nothing comes off, and
        // showXilian stays false.
        order.showXilian = piece && user_.isCanReavealNew(*replaced, *piece);
        offerToOtherSide(wearer, *replaced);
    }
    events_.wearRequested(order);
}

void Wardrobe::wearInSlotOf(const EquipRecord& piece, Whole eid) {
    if (!piece.isEquipedByPartner()) {
        if (const std::optional<int> slot = whichSlot(piece.eid, user_.userEquip))
            wear(heroWearer, *slot, eid);
        return;
    }
    const PartnerRecord* partner = partners_.find(piece.euser);
    // get is used because it adds no entry for a mercenary without equipment, unlike the
    // operator[] in movePieces.
    const std::optional<int> slot = whichSlot(piece.eid, user_.userPartnerEquip.get(piece.euser));
    if (partner && slot)
        wear(partner->mainp, *slot, eid);
}

bool Wardrobe::apply(const WearOrder& order, const Value& reply) {
    // A refused reply leaves slots, records and marks as they were.
    if (!events_.accepted(reply))
        return false;
    // The pieces move first, so listeners to the attribute events already find the new slots.
    movePieces(order);
    applyAttributes(order, reply);
    marks_.hide(order.wearer, order.slot);
    events_.bagChanged();
    events_.bagNumChanged();
    events_.wearDone(order);
    return true;
}

void Wardrobe::offerToOtherSide(int wearer, const EquipRecord& piece) {
    if (wearer == heroWearer)
        marks_.offerToPartner(piece);
    else
        marks_.offerToHero(piece);
}

void Wardrobe::movePieces(const WearOrder& order) {
    WornSlots& slots = order.forHero() ? user_.userEquip : user_.userPartnerEquip[order.partnerid];
    // The old piece is released before the new one is claimed. When both are the same piece, the
    // reverse order would leave it marked as unworn.
    setWearer(std::exchange(slots[order.slot], order.eid), 0, 1);
    if (order.forHero())
        setWearer(order.eid, euserOfSlot(order.slot), 1);
    else
        setWearer(order.eid, order.partnerid, euserOfSlot(order.slot));
}

// The attributes are in reply[2] for both sides; the hero's player record is in reply[3], a
// mercenary's power in reply[4].
void Wardrobe::applyAttributes(const WearOrder& order, const Value& reply) {
    const PropTable after = parseProps(reply[2].text());
    if (order.forHero()) {
        const PropTable before = std::exchange(user_.userEquipProps, after);
        // An absent record would read as a player with nothing.
        if (reply[3].isTable())
            events_.uinfoReceived(reply[3]);
        events_.equipPropsChanged(before, after);
    } else if (PartnerRecord* partner = partners_.find(order.partnerid)) {
        const PropTable before = std::exchange(partner->equipProps, after);
        partner->zhanli = reply[4].whole();
        events_.equipPropsChanged(before, after);
    }
}

void Wardrobe::setWearer(Whole eid, Whole euser, int euser2) {
    const auto found = user_.userEquips.find(eid);
    // An eid without a record is passed over, so a slot can be emptied after its piece has gone.
    if (found == user_.userEquips.end())
        return;
    found->second.euser = euser;
    found->second.euser2 = euser2;
}

} // namespace kestrel
