#pragma once

namespace kestrel::route {

// Smelting.
struct EquipRonglian {
    static constexpr auto name = "EquipRonglian";
};

} // namespace kestrel::route
