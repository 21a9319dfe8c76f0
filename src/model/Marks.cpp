/*
 * Remembers which slots of the hero and the mercenaries could take a better piece from the bag. An
 * entry in shownBySlot_ means the slot is marked, and its value says whether the mark is visible.
 * An offered piece is compared with what is worn, and a slot found for it is marked and announced.
 */
#include "model/Marks.h"

namespace kestrel {

void Marks::showNewEquipTips(int wearer, int slot) {
    if (!mark(wearer, slot))
        return;
    events_.marksChanged();
    events_.betterPieceFound(wearer);
}

void Marks::clear(int wearer, int slot) {
    if (shownBySlot_.erase({wearer, slot}) > 0)
        events_.marksChanged();
}

// The entry stays with the value false, so the slot takes no new offer and reveal can bring the
// mark back; clear erases it instead.
void Marks::hide(int wearer, int slot) {
    if (!isShown(wearer, slot))
        return;
    shownBySlot_[{wearer, slot}] = false;
    events_.marksChanged();
}

void Marks::reveal(int wearer) {
    for (auto& [place, shown] : shownBySlot_)
        if (place.first == wearer)
            shown = true;
    events_.marksChanged();
}

const EquipRecord* Marks::worn(int wearer, int slot) const {
    if (wearer == heroWearer)
        return user_.wornPiece(slot);
    const PartnerRecord* partner = partners_.ofJob(wearer);
    return partner ? user_.partnerPiece(partner->partnerid, slot) : nullptr;
}

// When the second slot's piece beats the first's, the first is the worse and the order stands.
// Otherwise the pair is swapped.
SlotPair Marks::slotsToCompare(int wearer, const EquipRecord& piece) const {
    const SlotPair slots = slotsOfType(piece.etype);
    if (equipCompare(user_.cfg, worn(wearer, slots.second), worn(wearer, slots.first)))
        return slots;
    return {slots.second, slots.first};
}

std::optional<int> Marks::isBestToEquip(int wearer, const EquipRecord& piece) const {
    const bool canUse =
        wearer == heroWearer ? piece.isJobFit(user_.ujob) : piece.ejob == wearer && partners_.ofJob(wearer);
    if (!canUse)
        return std::nullopt;
    const SlotPair slots = slotsToCompare(wearer, piece);
    // If the worse slot is already marked, the other one is tried. With both marked there is no
    // slot to offer.
    const int slot = isNew(wearer, slots.first) ? slots.second : slots.first;
    if (isNew(wearer, slot) || !equipCompare(user_.cfg, &piece, worn(wearer, slot)))
        return std::nullopt;
    return slot;
}

// Pieces are not compared with worn ones here. Calling mark directly avoids a betterPieceFound for
// each piece.
void Marks::showOpenNewParnter() {
    for (const auto& [eid, piece] : user_.userEquips) {
        if (piece.isEquiped() || !JobId::isValid(piece.ejob))
            continue;
        const SlotPair slots = slotsOfType(piece.etype);
        mark(piece.ejob, isNew(piece.ejob, slots.first) ? slots.second : slots.first);
    }
    events_.marksChanged();
}

bool Marks::offer(int wearer, const EquipRecord& piece) {
    const std::optional<int> slot = isBestToEquip(wearer, piece);
    if (slot)
        showNewEquipTips(wearer, *slot);
    return slot.has_value();
}

// Mercenary marks need a current partner. Marking a hidden slot shows it again.
bool Marks::mark(int wearer, int slot) {
    const bool wearerExists = wearer == heroWearer || (JobId::isValid(wearer) && partners_.curPartner());
    if (!wearerExists || slot < WearSlot::all.front() || slot > WearSlot::all.back())
        return false;
    shownBySlot_[{wearer, slot}] = true;
    return true;
}

} // namespace kestrel
