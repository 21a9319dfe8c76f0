#pragma once

#include "model/Partners.h"

namespace kestrel {

// A wearer is the hero, or a mercenary named by its job.
inline constexpr int heroWearer = 0;

// The slots for which the bag holds a better piece than the one worn.
class Marks {
public:
    Marks(const User& user, const Partners& partners, const ModelEvents& events)
        : user_(user), partners_(partners), events_(events) {}

    void resetLogin() { shownBySlot_.clear(); }

    // A marked slot takes no further mark, whether or not its mark is shown.
    bool isNew(int wearer, int slot) const { return shownBySlot_.contains({wearer, slot}); }
    bool isShown(int wearer, int slot) const { return shownBySlot_.get({wearer, slot}); }

    // Does nothing for a mercenary while the list is not loaded.
    void showNewEquipTips(int wearer, int slot);
    // The player has looked at the slot.
    void clear(int wearer, int slot);
    // A wear hides the slot's mark; bringing its mercenary on show reveals it again.
    void hide(int wearer, int slot);
    void reveal(int wearer);

    // What the wearer has in the slot, or null.
    const EquipRecord* worn(int wearer, int slot) const;
    // The slots of the piece's type, the one that holds the worse piece first.
    SlotPair slotsToCompare(int wearer, const EquipRecord& piece) const;
    // The first unmarked of those slots, if the wearer can use the piece and it is better than what is there.
    std::optional<int> isBestToEquip(int wearer, const EquipRecord& piece) const;

    // Each marks the slot that the piece would improve, and says whether there was one.
    bool offerToHero(const EquipRecord& piece) { return offer(heroWearer, piece); }
    bool offerToPartner(const EquipRecord& piece) {
        return JobId::isValid(piece.ejob) && offer(piece.ejob, piece);
    }
    // When mercenaries are unlocked: quietly marks a slot for each piece in the bag.
    void showOpenNewParnter();

private:
    bool offer(int wearer, const EquipRecord& piece);
    bool mark(int wearer, int slot);

    const User& user_;
    const Partners& partners_;
    const ModelEvents& events_;
    ZeroMap<std::pair<int, int>, bool> shownBySlot_;
};

} // namespace kestrel
