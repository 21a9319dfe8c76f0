#pragma once

#include "core/ReplyReader.h"
#include "core/Value.h"

#include <array>

namespace kestrel {
namespace command {

// The equipment shop's goods, which the shop's screen reads whole from its route.
struct GetShopnew {
    static constexpr auto name = "getShopnew";
    using Reply = WholePayload<>;
};

// The days left on each month card, which the month cards' opener, the main page,
// hands in the route.
struct GetMcardInfo {
    static constexpr auto name = "getMcardInfo";
    struct Reply {
        std::array<Whole, 2> daysLeft{};
    };
    static Reply read(const ReplyReader& reply) {
        return {{reply[2].lenient().whole(), reply[3].lenient().whole()}};
    }
};

} // namespace command

namespace route {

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
    std::array<Whole, 2> daysLeft{};
};

} // namespace route
} // namespace kestrel
