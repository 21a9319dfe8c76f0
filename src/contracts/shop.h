#pragma once

#include "core/Value.h"

namespace kestrel::route {

struct ShopUI {
    static constexpr auto name = "shopUI";
    // Of "getShopnew".
    Value reply;
};

// Gold for diamonds.
struct ShopBuyCoin {
    static constexpr auto name = "ShopBuyCoin";
};

// The top-up packs.
struct Charge {
    static constexpr auto name = "Charge";
};

// A top-up of an amount that the player types.
struct ChargeLarge {
    static constexpr auto name = "ChargeLarge";
};

struct Vip {
    static constexpr auto name = "Vip";
};

struct VipMonthcard {
    static constexpr auto name = "VipMonthcard";
    // Of "getMcardInfo".
    Value reply;
};

} // namespace kestrel::route
