/*
 * Applies each gain, cost and sale to the player's record and tells the screens through events_.
 * Rewards reach addItem, which sends them to a counter, to the item map or, when they carry a
 * piece, to addEquipToBag. Pieces pass through store, which keys them by eid, and are then marked
 * as improvements, worn again or filed in their slots. The server's replies are checked for
 * success before anything changes, and events about pieces go out after the piece map has been
 * updated.
 */
#include "model/Inventory.h"

#include "core/Value.h"
#include "engine/base/Log.h"
#include "model/Amounts.h"

namespace kestrel {

// Entries overwrite those with the same key, and nothing is cleared first. Items are written
// straight into the map rather than through setItemCount, so the screens hear one pair of events
// at the end and not one per item.
bool Inventory::fileBag(const Value& reply) {
    if (!events_.accepted(reply))
        return false;
    // A piece with eid 0 is skipped. fileWorn takes the reference that store returns, because the
    // loop's own record has been moved from by then.
    for (EquipRecord& piece : reply[2].listOf(EquipRecord::from))
        if (piece.eid != 0)
            fileWorn(store(std::move(piece)));
    // The reply holds totals, not gains: a count replaces the old one, and a negative one becomes
    // 0.
    for (const RewardEntry& entry : reply[3].listOf(RewardEntry::from))
        user_.userItems[entry.itemid] = std::max<Whole>(entry.count, 0);
    for (const MedalRecord& medal : reply[4].listOf(MedalRecord::from))
        storeMedal(medal);
    piecesChanged();
    return true;
}

void Inventory::addUserCoin(Whole amount) {
    user_.ucoin = saturatingAdd(user_.ucoin, amount);
    events_.walletChanged();
}

void Inventory::addUserUg(Whole amount) {
    user_.ug = saturatingAdd(user_.ug, amount);
    events_.walletChanged();
}

// The level itself is not raised here; only the event goes out. With ulvExpMax at 100, going from
// 90 to 100 already fires it, and so does every later call while the total stays at or above the
// maximum.
void Inventory::addUserExp(Whole amount) {
    user_.uexp = saturatingAdd(user_.uexp, amount);
    if (user_.uexp >= user_.ulvExpMax)
        events_.levelReached();
}

// Equipment is ignored here since a piece needs its own record, and so are ids of 0 or below.
// Other items add to the count held, and setItemCount stops at 0: 3 held and -5 added leave 0.
void Inventory::addItem(int itemid, Whole count) {
    if (itemid == ItemId::gold)
        addUserCoin(count);
    else if (itemid == ItemId::diamonds)
        addUserUg(count);
    else if (itemid == ItemId::experience)
        addUserExp(count);
    else if (itemid > 0 && itemid != ItemId::equipment)
        setItemCount(itemid, saturatingAdd(user_.userItems.get(itemid), count));
}

// A reward that carries a piece is stored as that piece; its itemid and count are then not used.
void Inventory::addItem(const RewardEntry& reward) {
    if (reward.equip)
        addEquipToBag(*reward.equip);
    else
        addItem(reward.itemid, reward.count);
}

// Goes through addItem with the sign turned, so gold and diamonds can be spent this way too.
// Subtracting from 0 with saturation avoids the overflow that plain negation of the smallest
// number would cause.
void Inventory::reduceItem(int itemid, Whole count) {
    addItem(itemid, saturatingSubtract(0, count));
}

void Inventory::setItemCount(int itemid, Whole count) {
    user_.userItems[itemid] = std::max<Whole>(count, 0);
    events_.bagChanged();
}

// Strengthening stones are also counted outside the item map, and both counts are summed here: 10
// and 4 give 14. setItemCount writes the map's part only.
Whole Inventory::getItemCount(int itemid) const {
    return saturatingAdd(user_.userItems.get(itemid), itemid == ItemId::strengtheningStone ? user_.s1 : 0);
}

void Inventory::addSuitPieces(Whole red, Whole yellow, Whole blue) {
    addItem(ItemId::redSuitStone, red);
    addItem(ItemId::yellowSuitStone, yellow);
    addItem(ItemId::blueSuitStone, blue);
}

void Inventory::addItemArr(const std::vector<RewardEntry>& rewards, bool showMsg) {
    for (const RewardEntry& reward : rewards) {
        addItem(reward);
        if (showMsg && reward.itemid > 0)
            announce(reward);
    }
}

void Inventory::addItemArr(const Value& rewards, bool showMsg) {
    addItemArr(rewards.listOf(RewardEntry::from), showMsg);
}

// The hero is asked first; a mercenary is offered the piece only if the hero has no slot for it. A
// piece that arrives already worn, or with isNew false, sets no mark.
void Inventory::addEquipToBag(EquipRecord piece, bool isNew) {
    if (piece.eid == 0)
        return;
    const EquipRecord& stored = store(std::move(piece));
    if (isNew && !stored.isEquiped() && !marks_.offerToHero(stored))
        marks_.offerToPartner(stored);
    piecesChanged();
}

// An unknown eid is logged and dropped, so an update cannot add a piece. An unworn piece that has
// become better is marked for the hero only, not offered to mercenaries.
void Inventory::updateEquip(EquipRecord piece) {
    if (!user_.findEquip(piece.eid)) {
        debugLog("updateEquip: piece {} is not in the bag", piece.eid);
        return;
    }
    const EquipRecord& stored = store(std::move(piece));
    if (stored.isEquiped())
        wardrobe_.wearAgain(stored);
    else if (stored.isJobFit(user_.ujob) && equipCompare(user_.cfg, &stored, user_.wornPiece(stored.etype)))
        marks_.showNewEquipTips(heroWearer, stored.etype);
    piecesChanged();
}

void Inventory::removeEquipFromBag(Whole eid) {
    const auto found = user_.userEquips.find(eid);
    if (found == user_.userEquips.end())
        return;
    // Copied because the erase destroys the record, while vacate still needs to know who wore the
    // piece and where.
    const EquipRecord gone = found->second;
    user_.userEquips.erase(found);
    if (gone.isEquiped())
        wardrobe_.vacate(gone);
    piecesChanged();
}

// The number of pieces stays the same, so only bagChanged is raised.
void Inventory::setLocked(Whole eid, bool locked) {
    const auto found = user_.userEquips.find(eid);
    if (found == user_.userEquips.end())
        return;
    found->second.islock = locked;
    events_.bagChanged();
}

std::vector<const EquipRecord*> Inventory::unwornPieces() const {
    std::vector<const EquipRecord*> pieces;
    for (const auto& [eid, piece] : user_.userEquips)
        if (!piece.isEquiped())
            pieces.push_back(&piece);
    return pieces;
}

// Worn pieces take no room in the bag. The list is built anew on each call.
int Inventory::bagNum() const {
    return static_cast<int>(unwornPieces().size());
}

bool Inventory::hasWeapon() const {
    const std::vector<const EquipRecord*> pieces = unwornPieces();
    return std::any_of(pieces.begin(), pieces.end(), [this](const EquipRecord* piece) {
        return piece->etype == EquipType::weapon && piece->isJobFit(user_.ujob);
    });
}

// A refused sale shows the server's message and changes nothing. On success the text grows part by
// part, leaving out stones and oil that are 0: 100 gold and 2 stones read "获得 100金币 2强化石".
bool Inventory::doSellEquip(Whole eid, const Value& reply) {
    if (!reply.succeeded()) {
        events_.say(_TEXT("卖出装备失败{1}", reply.message()));
        return false;
    }
    const Whole gold = reply[2].whole();
    const Whole stones = reply[3].whole();
    const Whole oil = reply[4].whole();
    std::string message = _TEXT("获得 {1}金币", gold);
    if (stones > 0)
        message = _TEXT("{1} {2}强化石", message, stones);
    if (oil > 0) {
        message = _TEXT("{1} {2}祝福油", message, oil);
        addItem(ItemId::blessingOil, oil);
    }
    events_.say(message);
    removeEquipFromBag(eid);
    addUserCoin(gold);
    addUserJinghua(stones);
    return true;
}

bool Inventory::doDoSellMulti(const Value& reply, int star) {
    if (!events_.accepted(reply))
        return false;
    const Whole gold = reply[2].whole();
    const Whole stones = reply[3].whole();
    const std::string message = _TEXT("共卖出{1}件 获得{2}金币", reply[4].whole(), gold);
    events_.say(stones > 0 ? _TEXT("{1} {2}强化石", message, stones) : message);
    addUserCoin(gold);
    addUserJinghua(stones);
    // The reply gives totals but no ids, so the sold pieces are picked here by star and
    // isSoldInBulk, which must agree with the server's choice. No slot is vacated, so that rule
    // must not match a worn piece.
    std::erase_if(user_.userEquips, [star](const auto& owned) {
        return owned.second.star == star && owned.second.isSoldInBulk();
    });
    events_.soldInBulk(star);
    piecesChanged();
    return true;
}

// Bag medals are filed by level and then id. A medal whose level has changed lands under the new
// level, and its old entry stays until removePetFromBag is called with the old level.
void Inventory::storeMedal(const MedalRecord& medal) {
    if (medal.partnerid == 0)
        user_.souls[medal.plv][medal.pid] = medal;
    else if (MedalSlot::isValid(medal.pettype))
        user_.userPartnerSouls[medal.partnerid][medal.pettype] = medal;
    else
        debugLog("medal {} is worn in slot {}, which no mercenary has", medal.pid, medal.pettype);
}

// Replaces any record with the same eid. The name comes from the equipment table, or is an error
// text when the table has no such row. The returned reference is to the record in the map, not to
// the parameter.
const EquipRecord& Inventory::store(EquipRecord piece) {
    const EquipRow* row = user_.cfg.cfg_equip.find(piece.ceid);
    piece.ename = row ? row->ename : _TEXT("错误装备");
    piece.updateEquipInfo();
    EquipRecord& place = user_.userEquips[piece.eid];
    place = std::move(piece);
    return place;
}

// For the hero, euser itself picks the slot: 1 is the first of the type's pair, 2 the second. Any
// other worn value is the mercenary's key, and euser2 picks the slot.
void Inventory::fileWorn(const EquipRecord& piece) {
    const SlotPair slots = slotsOfType(piece.etype);
    if (piece.euser == 1 || piece.euser == 2)
        user_.userEquip[piece.euser == 1 ? slots.first : slots.second] = piece.eid;
    else if (piece.isEquiped())
        user_.userPartnerEquip[piece.euser][piece.euser2 == 1 ? slots.first : slots.second] = piece.eid;
}

// Plain items are said as name and count. A piece gets a toast in its quality's colour, with its
// level cut to a multiple of five: 47 - 47 % 5 = 45.
void Inventory::announce(const RewardEntry& reward) const {
    if (!reward.equip) {
        events_.say(_TEXT("获得{1}*{2}", user_.cfg.getItemName(reward.itemid), reward.count));
        return;
    }
    const EquipRecord& piece = *reward.equip;
    const QualityLook look = qualityLook(piece.star, piece.advp);
    // Only here is a level rounded down, though never to one that no equipment has.
    const Whole level = shownEquipLevel(piece.lv - piece.lv % 5);
    events_.toast(_TEXT("获得{1}级{2}{3}", level, look.name, ConfigData::cfg_equip_slot[piece.etype]),
                  look.color);
}

// Callers run this once, after their last change, so that listeners read the final state.
void Inventory::piecesChanged() const {
    events_.bagChanged();
    events_.bagNumChanged();
}

} // namespace kestrel
