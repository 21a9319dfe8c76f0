/*
 * Answers questions about the medals in the bag and on the mercenaries, and carries out changes to
 * them. Bag medals lie in user_.souls by level and id, worn ones in user_.userPartnerSouls by
 * mercenary and slot, so a search by id goes through both. Changes end with medalsChanged, so that
 * the screens redraw from the finished state. The marks for new medals are kept apart, in marked_,
 * by job and slot.
 */
#include "model/MedalCase.h"

#include "core/Value.h"

#include <algorithm>

namespace kestrel {
namespace {

struct SlotRank {
    int slot = 0;
    int plv = 0; // 0 for an empty slot
    int blv = 0;
    Whole pid = 0;
};

// The strongest first; the empty slots last, the fourth before the first.
std::vector<SlotRank> rankSlots(const std::map<int, MedalRecord>& worn) {
    std::vector<SlotRank> ranks;
    for (const int slot : MedalSlot::all) {
        const auto found = worn.find(slot);
        if (found == worn.end())
            ranks.push_back({.slot = slot});
        else
            ranks.push_back({slot, found->second.plv, found->second.blv, found->second.pid});
    }
    // markSlotFor walks this order from the back, so of several empty slots the lowest-numbered
    // comes first. Equal level and aura level are settled by pid, which keeps the order fixed.
    std::ranges::sort(ranks, [](const SlotRank& a, const SlotRank& b) {
        const bool aEmpty = a.pid == 0, bEmpty = b.pid == 0;
        if (aEmpty || bEmpty)
            return aEmpty == bEmpty ? a.slot > b.slot : bEmpty;
        return std::tie(a.plv, a.blv, a.pid) > std::tie(b.plv, b.blv, b.pid);
    });
    return ranks;
}

// Goes through every mercenary's slots, as worn medals are not indexed by id. The pointer leads
// into the user's own record.
const MedalRecord* findWorn(const User& user, Whole pid) {
    for (const auto& [partnerid, slots] : user.userPartnerSouls)
        for (const auto& [slot, medal] : slots)
            if (medal.pid == pid)
                return &medal;
    return nullptr;
}

} // namespace

// The request wants the medal before the slot, unlike the order of the fields.
std::vector<Json> MedalOrder::parameters() const {
    return {partnerid, pid, slot};
}

std::vector<MedalRecord> MedalCase::sorted() const {
    std::vector<MedalRecord> medals;
    for (const auto& [level, ofLevel] : user_.souls)
        for (const auto& [pid, medal] : ofLevel)
            medals.push_back(medal);
    std::ranges::sort(medals, [](const MedalRecord& a, const MedalRecord& b) {
        // Only plv has its sides swapped, which makes it descend while job and id ascend: level 5
        // comes before level 3.
        return std::tie(b.plv, a.pjob, a.pid) < std::tie(a.plv, b.pjob, b.pid);
    });
    return medals;
}

std::vector<MedalRecord> MedalCase::ofJob(int job) const {
    std::vector<MedalRecord> medals = sorted();
    std::erase_if(medals, [job](const MedalRecord& medal) { return medal.pjob != job; });
    return medals;
}

// sorted puts high levels first, so the candidates are sorted again from the lowest before the
// list is cut. Of nine candidates the six weakest remain.
std::vector<MedalRecord> MedalCase::doequipPet(const MedalRecord& pet) const {
    std::vector<MedalRecord> fodder = sorted();
    std::erase_if(fodder, [&](const MedalRecord& medal) {
        return medal.pid == pet.pid || medal.islock || isWorn(medal.pid);
    });
    std::ranges::sort(fodder, [](const MedalRecord& a, const MedalRecord& b) {
        return std::tie(a.plv, a.pid) < std::tie(b.plv, b.pid);
    });
    if (fodder.size() > maxFodder)
        fodder.resize(maxFodder);
    return fodder;
}

const MedalRecord* MedalCase::worn(Whole partnerid, int slot) const {
    const auto& slots = user_.userPartnerSouls.get(partnerid);
    const auto found = slots.find(slot);
    return found == slots.end() ? nullptr : &found->second;
}

// The id does not tell the level under which the medal is filed, so each level is tried.
const MedalRecord* MedalCase::inBag(Whole pid) const {
    for (const auto& [level, ofLevel] : user_.souls)
        if (const auto found = ofLevel.find(pid); found != ofLevel.end())
            return &found->second;
    return nullptr;
}

bool MedalCase::isWorn(Whole pid) const {
    return findWorn(user_, pid) != nullptr;
}

const MedalRecord* MedalCase::find(Whole pid) const {
    const MedalRecord* medal = inBag(pid);
    return medal ? medal : findWorn(user_, pid);
}

void MedalCase::store(const MedalRecord& medal) {
    inventory_.storeMedal(medal);
    events_.medalsChanged();
}

void MedalCase::removePetFromBag(int plv, Whole pid) {
    inventory_.removePetFromBag(plv, pid);
    events_.medalsChanged();
}

// Both places are searched, and the event goes out even if no medal has this id.
void MedalCase::setLocked(Whole pid, bool locked) {
    for (auto& [level, ofLevel] : user_.souls)
        if (const auto found = ofLevel.find(pid); found != ofLevel.end())
            found->second.islock = locked;
    for (auto& [partnerid, slots] : user_.userPartnerSouls)
        for (auto& [slot, medal] : slots)
            if (medal.pid == pid)
                medal.islock = locked;
    events_.medalsChanged();
}

// Only the wanted medal is taken over; the other records in the reply are left alone.
bool MedalCase::storeFrom(const Value& bagReply, Whole pid) {
    for (const MedalRecord& medal : bagReply[4].listOf(MedalRecord::from))
        if (medal.pid == pid) {
            store(medal);
            return true;
        }
    return false;
}

std::optional<MedalRecord> MedalCase::apply(const MedalOrder& order, const Value& reply) {
    // A refused reply or an invalid slot returns before anything is touched, so an empty result
    // can mean that as well as a slot that was empty.
    if (!reply.succeeded() || !MedalSlot::isValid(order.slot))
        return std::nullopt;
    std::map<int, MedalRecord>& slots = user_.userPartnerSouls[order.partnerid];
    std::optional<MedalRecord> cameOff;
    if (const auto found = slots.find(order.slot); found != slots.end()) {
        // Copied before the erase. Its wearer and slot are set to 0 because a medal in the bag has
        // neither.
        cameOff = found->second;
        cameOff->partnerid = 0;
        cameOff->pettype = 0;
        slots.erase(found);
    }
    // The inventory is called directly, not through this class's own removePetFromBag, so that
    // medalsChanged is raised just once, at the end. An order with pid 0 takes nothing from the
    // bag.
    if (const MedalRecord* chosen = order.pid != 0 ? inBag(order.pid) : nullptr)
        inventory_.removePetFromBag(chosen->plv, chosen->pid);
    // The wearer is set from the order, not from the record. If the reply lists no medal for the
    // slot, it stays empty.
    for (MedalRecord medal : reply[4].listOf(MedalRecord::from))
        if (medal.pettype == order.slot) {
            medal.partnerid = order.partnerid;
            slots[order.slot] = medal;
        }
    partners_.doSoul(order.partnerid, reply[2].text(), reply[3].text(), reply[5].whole());
    events_.medalsChanged();
    return cameOff;
}

void MedalCase::clearNewPet(int job, int slot) {
    if (marked_.erase({job, slot}) > 0)
        events_.marksChanged();
}

std::optional<int> MedalCase::markSlotFor(int job, int plv) {
    const PartnerRecord* partner = partners_.ofJob(job);
    if (!partner)
        return std::nullopt;
    const std::vector<SlotRank> ranks = rankSlots(user_.userPartnerSouls.get(partner->partnerid));
    // Starts at the weakest slot, and insert fails for one already marked. With levels 3 and 5 in
    // slots 1 and 2 and the others empty, calls for a level 4 medal mark slot 3, then 4, then 1,
    // and then find none.
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank)
        if (rank->plv < plv && marked_.insert({job, rank->slot}).second) {
            events_.marksChanged();
            return rank->slot;
        }
    return std::nullopt;
}

} // namespace kestrel
