#pragma once

#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/PlayerState.h"

namespace kestrel {

// What applying a player record did to the level.
struct LevelChange {
    int oldLevel = 0;
    int newLevel = 0;
    // The new level has no row in cfg_userlv. The record is applied all the same; the caller reports it.
    bool rowMissing = false;

    bool changed() const { return newLevel != oldLevel; }
    // The first record of a login is a change but no rise.
    bool rose() const { return oldLevel > 0 && newLevel > oldLevel; }
    bool roseTo(int level) const { return rose() && oldLevel < level && newLevel >= level; }
};

// The logged-in player.
class User : public PlayerState {
public:
    explicit User(const ConfigData& tables) : cfg(tables) {}

    const ConfigData& cfg;

    // These outlive a logout.
    std::optional<ServerEntry> server;
    std::string uidkey;
    std::string binding;      // the social account bound to this one
    bool isHasEffects = true; // whether a smelting shows its fire

    // Forgets the player.
    void init() { static_cast<PlayerState&>(*this) = {}; }

    LevelChange applyUinfo(const Value& uinfo);
    // How far the level is done, 0 to 100.
    double expPercent() const;
    // The experience gained within the level, and what the level takes in all.
    Whole levelExp() const;
    Whole levelExpSpan() const;

    // In 1/10000.
    int offsetByClubSkill(int slot) const;
    // The allowances of the player's VIP level; none for a level that the data lacks.
    const VipRow& vipRow() const { return cfg.cfg_vip.orBlank(vip); }
    // Takes the percent of a successful "discount" reply, which may be absent.
    void applyDiscount(const Value& percent);

    // Null for an unknown eid, an empty slot and a slot whose record is missing.
    const EquipRecord* findEquip(Whole eid) const;
    const EquipRecord* wornPiece(int slot) const { return findEquip(userEquip.get(slot)); }
    const EquipRecord* partnerPiece(Whole partner, int slot) const {
        return findEquip(userPartnerEquip.get(partner).get(slot));
    }

    void onEquipProps(std::string_view text) { userEquipProps = parseProps(text); }
    // The lowest strengthening level over the hero's slots; 0 when one is empty.
    int getEquipMinUpLv() const;
    // Whether the re-roll hint may follow this change of a worn piece.
    bool isCanReavealNew(const EquipRecord& oldPiece, const EquipRecord& newPiece) const;

    // How many pieces of this piece's suit the hero wears, out of 5.
    int suitEquiped(const EquipRecord& piece) const;
    // The number of the suit that the hero wears complete.
    std::optional<int> wornSuit() const;
    // Takes the reply of "checkTzinf"; a refusal changes nothing.
    void applySuitCondition(const Value& reply);
};

} // namespace kestrel
