#pragma once

#include "core/Numbers.h"

#include <vector>

namespace kestrel::route {

// Smelting.
struct EquipRonglian {
    static constexpr auto name = "EquipRonglian";
    // The pieces ticked in the chooser, which may be none.
    std::optional<std::vector<Whole>> materials = {};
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

} // namespace kestrel::route
