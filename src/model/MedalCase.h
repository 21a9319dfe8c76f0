#pragma once

#include "model/Inventory.h"
#include "model/Medals.h"

namespace kestrel {

// A change of the medal in one of a mercenary's slots.
struct MedalOrder {
    Whole partnerid = 0;
    int slot = 0;
    Whole pid = 0; // 0 takes the slot's medal off

    // Those of "setPetZr".
    std::vector<Json> parameters() const;
};

// The medals in the bag and on the mercenaries, and the marks on the medal slots that a new medal would beat.
class MedalCase {
public:
    MedalCase(User& user, Partners& partners, Inventory& inventory, const ModelEvents& events)
        : user_(user), partners_(partners), inventory_(inventory), events_(events) {}

    void resetLogin() { marked_.clear(); }

    // The bag's order: the higher level first, then the lower job, then the lower id.
    std::vector<MedalRecord> sorted() const;
    std::vector<MedalRecord> ofJob(int job) const;
    // Up to maxFodder medals that may feed this one: neither itself, worn nor locked; the lowest level first,
    // then the lower id.
    std::vector<MedalRecord> doequipPet(const MedalRecord& pet) const;
    // What the mercenary wears in the slot, or null.
    const MedalRecord* worn(Whole partnerid, int slot) const;
    const MedalRecord* inBag(Whole pid) const;
    bool isWorn(Whole pid) const;
    // The medal of the bag or of a slot with that id, or null.
    const MedalRecord* find(Whole pid) const;

    // Each tells the screens.
    void store(const MedalRecord& medal);
    void removePetFromBag(int plv, Whole pid);
    // Locks or unlocks the medal with that id, in the bag or in a slot.
    void setLocked(Whole pid, bool locked);
    // The record of a "getBag" reply that has this id; stored, unless the reply does not list it.
    bool storeFrom(const Value& bagReply, Whole pid);

    // The reply of "setPetZr". The slot holds what the reply lists there, the medal put on leaves the bag,
    // and the mercenary's medal attributes and power follow the reply. Returns the medal that came off, as it
    // will lie in the bag; nothing is stored for it, since the bag fetches its record again.
    std::optional<MedalRecord> apply(const MedalOrder& order, const Value& reply);

    // The marks, by the mercenary's job.
    bool isNewPet(int job, int slot) const { return marked_.contains({job, slot}); }
    void clearNewPet(int job, int slot);
    // Marks the weakest slot of that job's mercenary that a new medal of this level beats and that has no
    // mark yet, if there is one. Only levels count; an empty slot counts as level 0.
    std::optional<int> markSlotFor(int job, int plv);

private:
    User& user_;
    Partners& partners_;
    Inventory& inventory_;
    const ModelEvents& events_;
    std::set<std::pair<int, int>> marked_;
};

} // namespace kestrel
