#pragma once

#include "model/Wardrobe.h"

namespace kestrel {

// Every reward and every cost passes through here: gold, diamonds, experience, items, pieces and medals.
class Inventory {
public:
    Inventory(User& user, Marks& marks, Wardrobe& wardrobe, const ModelEvents& events)
        : user_(user), marks_(marks), wardrobe_(wardrobe), events_(events) {}

    // The reply of "getBag" at the start of a login. Sets no marks.
    bool fileBag(const Value& reply);

    // Amounts may be negative.
    void addUserCoin(Whole amount);
    void addUserUg(Whole amount);
    void addUserExp(Whole amount);
    void addUserJinghua(Whole amount) { addItem(ItemId::strengtheningStone, amount); }

    // Gold, diamonds and experience go to their counters. A count never falls below 0.
    void addItem(int itemid, Whole count);
    void addItem(const RewardEntry& reward);
    void reduceItem(int itemid, Whole count);
    void setItemCount(int itemid, Whole count);
    Whole getItemCount(int itemid) const;
    void addSuitPieces(Whole red, Whole yellow, Whole blue);
    // Credits a reward list, with a toast for each entry.
    void addItemArr(const std::vector<RewardEntry>& rewards, bool showMsg = true);
    void addItemArr(const Value& rewards, bool showMsg = true);

    // A new piece marks the slot it would improve: the hero's, else its mercenary's.
    void addEquipToBag(EquipRecord piece, bool isNew = true);
    // Replaces the record of an owned piece; a worn one is worn again.
    void updateEquip(EquipRecord piece);
    // A worn piece also leaves its slot.
    void removeEquipFromBag(Whole eid);
    void setLocked(Whole eid, bool locked);

    // The pieces that nobody wears. The pointers last until the bag next changes.
    std::vector<const EquipRecord*> unwornPieces() const;
    int bagNum() const;
    bool isFull() const { return bagNum() >= user_.bag; }
    int roomLeft() const { return std::max(user_.bag, bagNum()) - bagNum(); }
    // Whether the bag holds a weapon that the hero can be offered.
    bool hasWeapon() const;

    // The replies of "sellEquip" and "sellEquipByStar".
    bool doSellEquip(Whole eid, const Value& reply);
    bool doDoSellMulti(const Value& reply, int star);

    // Files a medal in the bag, or in the slot of the mercenary who wears it.
    void storeMedal(const MedalRecord& medal);
    void removePetFromBag(int plv, Whole pid) { user_.souls[plv].erase(pid); }

private:
    const EquipRecord& store(EquipRecord piece);
    void fileWorn(const EquipRecord& piece);
    void announce(const RewardEntry& reward) const;
    void piecesChanged() const;

    User& user_;
    Marks& marks_;
    Wardrobe& wardrobe_;
    const ModelEvents& events_;
};

} // namespace kestrel
