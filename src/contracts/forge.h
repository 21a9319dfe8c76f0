#pragma once

#include "model/Records.h"

#include <functional>

namespace kestrel {

// The player's standing at the furnace.
struct ForgeInfo {
    Whole forgepoint = 0; // smelting points
    double forgets = 0;   // the record is current until a minute after this time
    int itemid = 0;       // the one forging material that the player can make
};

namespace route {

// Smelting.
struct EquipRonglian {
    static constexpr auto name = "EquipRonglian";
    // The pieces ticked in the chooser, which may be none.
    std::optional<std::vector<Whole>> materials = {};
    // Goes on to the forging of an artifact.
    bool isGo = false;
};

// Smelting in a dialog, which nothing opens.
struct EquipRonglianDialog {
    static constexpr auto name = "EquipRonglianDialog";
    std::vector<Whole> materials = {};
};

// Forges one of the two pieces on offer.
struct EquipRonglianDazao {
    static constexpr auto name = "EquipRonglianDazao";
    bool artifactTab = false;
};

// Artifacts of one kind, forged for prestige. It repaints the prestige of the arena, which opens it.
struct EquipTeshuDazao {
    static constexpr auto name = "EquipTeshuDazao";
    enum class Kind { special = 1, doubleAttribute = 2 };
    Kind kind = Kind::special;
};

// Other players' requests that offer one of the two materials that the player cannot make.
struct EquipRonglianRequestList {
    static constexpr auto name = "EquipRonglianRequestList";
    int shownItem = 0;
    // The two materials that the player lacks, ascending.
    std::array<int, 2> requestlist{};
    int mymeterial = 0;
};

// The forging materials that other players have traded to this one.
struct EquipRonglianChangeRecord {
    static constexpr auto name = "EquipRonglianChangeRecord";
};

// The suit pieces that the hero can forge.
struct EquipSuitSelect {
    static constexpr auto name = "EquipSuitSelect";
};

// Forges one suit piece on an orange piece, for suit stones.
struct EquipSuitForge {
    static constexpr auto name = "EquipSuitForge";
    int suitCeid = 0;
};

// Re-rolls the secondary attributes of one piece.
struct EquipXilian {
    static constexpr auto name = "EquipXilian";
    Whole eid = 0;
};

// Raises the luck of one piece with blessing oil.
struct WishSystem {
    static constexpr auto name = "WishSystem";
    Whole eid = 0;
};

// Strengthening.
struct EquipQianghua {
    static constexpr auto name = "EquipQianghua";
    Whole eid = 0;
};

// An artifact passes its attribute to another piece.
struct EquipChuancheng {
    static constexpr auto name = "EquipChuancheng";
    Whole artifact = 0;
    // 0 while none is chosen.
    Whole target = 0;
};

// An artifact devours others.
struct EquipTunshi {
    static constexpr auto name = "EquipTunshi";
    Whole artifact = 0;
    // The pieces ticked in the chooser, which may be none.
    std::optional<std::vector<Whole>> fodder = {};
};

// The gem upgrade.
struct GemUp {
    static constexpr auto name = "GemUp";
    // 0 while none is chosen.
    int gem = 0;
};

// Compounds ore.
struct MiningCompound {
    static constexpr auto name = "miningCompound";
};

// What a chooser of bag items lists, and what it does with the one picked after it has closed.
struct ItemChoice {
    std::function<bool(int itemid)> filter;
    std::function<void(int itemid)> onSelect;
};

// The owned items that pass the filter, five to a row.
struct ItemSelect : ItemChoice {
    static constexpr auto name = "ItemSelect";
};

// The owned gems that pass the filter, four to a row.
struct GemSelect : ItemChoice {
    static constexpr auto name = "GemSelect";
};

// Opens the socket of a piece, sets a gem into it and takes it out.
struct GemEmbed {
    static constexpr auto name = "GemEmbed";
    EquipRecord equip;
};

} // namespace route

// The smelting screen, whose records the forging dialog reads and rewrites.
class EquipRonglian {
public:
    virtual ~EquipRonglian() = default;

    // Shows the points of forgeInfo, and mirrors them in the player record.
    virtual void refreshFrogePoint() = 0;

    // Absent until the first reply.
    std::optional<ForgeInfo> forgeInfo;
    // On offer for forging: an orange piece and an artifact.
    std::vector<EquipRecord> dazaoequips;
};

// The forging dialog, which the request list redraws after an exchange.
class EquipRonglianDazao {
public:
    virtual ~EquipRonglianDazao() = default;
    virtual void refreshUI() = 0;
};

} // namespace kestrel
