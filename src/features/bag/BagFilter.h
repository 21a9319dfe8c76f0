#pragma once

#include "model/Records.h"

#include <functional>

namespace kestrel {

// One way to narrow the bag's list of equipment.
struct PieceFilter {
    std::string label;
    std::function<bool(const EquipRecord&)> passes;

    static PieceFilter all();
    static PieceFilter ofType(int etype);
    static PieceFilter ofStar(int star);
    static PieceFilter suits();
    static PieceFilter artifacts();
};

namespace route {

struct BagFilter {
    static constexpr auto name = "BagFilter";
    std::function<void(const PieceFilter&)> onChosen;
};

// Sells every plain piece of one colour.
struct BagSellMul {
    static constexpr auto name = "BagSellMul";
};

} // namespace route
} // namespace kestrel
