#pragma once

#include "model/Marks.h"

namespace kestrel {

class Json;

// A change of what is worn in one slot, on its way to the server.
struct WearOrder {
    int wearer = heroWearer;
    Whole partnerid = 0;
    int slot = 0;
    Whole eid = 0; // 0 empties the slot
    // Should the power fall, the player is to be told about re-rolling.
    bool showXilian = false;

    bool forHero() const { return wearer == heroWearer; }
    const char* command() const { return forHero() ? "setEquip2" : "setPartnerEquipZr"; }
    std::vector<Json> parameters() const;
};

// Puts pieces on the hero and the mercenaries. A request goes out as ModelEvents::wearRequested, and the
// slots change only when its reply is applied. A piece that comes off is offered to the other side at once.
class Wardrobe {
public:
    Wardrobe(User& user, Partners& partners, Marks& marks, const ModelEvents& events)
        : user_(user), partners_(partners), marks_(marks), events_(events) {}

    // Into an empty slot, or in place of the piece that is there.
    void wear(int wearer, int slot, Whole eid);
    void takeOff(int wearer, int slot) { wear(wearer, slot, 0); }
    // After a worn piece has changed, so that its wearer's attributes and power are read again.
    void wearAgain(const EquipRecord& piece) { wearInSlotOf(piece, piece.eid); }
    // After a worn piece has gone: its slot is emptied, and its wearer's attributes and power are read again.
    void vacate(const EquipRecord& piece) { wearInSlotOf(piece, 0); }

    bool apply(const WearOrder& order, const Value& reply);

private:
    void wearInSlotOf(const EquipRecord& piece, Whole eid);
    void offerToOtherSide(int wearer, const EquipRecord& piece);
    void movePieces(const WearOrder& order);
    void applyAttributes(const WearOrder& order, const Value& reply);
    void setWearer(Whole eid, Whole euser, int euser2);

    User& user_;
    Partners& partners_;
    Marks& marks_;
    const ModelEvents& events_;
};

} // namespace kestrel
