#pragma once

#include "core/Value.h"

namespace kestrel::route {

struct PartnerUI {
    static constexpr auto name = "partnerUI";
    // Reloads the list whatever the level.
    bool showEquipment = false;
};

// The medal prayer.
struct PartnerGetPet {
    static constexpr auto name = "PartnerGetPet";
    // Of "getpetHtime".
    Value reply;
};

// Makes a medal of fragments.
struct PetHecheng {
    static constexpr auto name = "PetHecheng";
};

// The mercenary trials.
struct TrainPartner {
    static constexpr auto name = "TrainPartner";
    Value reply;
};

// The mercenary war.
struct Petvpet {
    static constexpr auto name = "Petvpet";
    Value reply;
};

} // namespace kestrel::route
