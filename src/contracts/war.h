#pragma once

#include "core/Value.h"

namespace kestrel {

namespace route {

// The mercenary war.
struct Petvpet {
    static constexpr auto name = "Petvpet";
    // Of "getPetWars".
    Value reply;
};

// A war line-up: the player's own, which he may reorder, or an opponent's that he scouted.
struct PetOrder {
    static constexpr auto name = "PetOrder";
    // Of "LookMyPet" or "changePet" for the own, of "LookOtherPet" for a scouted one.
    Value reply;
    bool isChange = false;
};

} // namespace route

} // namespace kestrel
