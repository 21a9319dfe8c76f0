#pragma once

#include "ui/Ask.h"

// The commands of the coin purchase and the month cards, declared once.
namespace kestrel::command {

// Gold for diamonds, once or as many times as are left today. The reply holds the gold and the player's
// whole record, which takes the diamonds and the count of purchases.
struct BuyCoin {
    static constexpr auto name = "buyCoin";
    struct Reply {
        Whole gold = 0;
        Value record;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole(), reply[3].table()}; }
};

struct BuyCoinAll {
    static constexpr auto name = "buyCoinAll";
    using Reply = BuyCoin::Reply;
    static Reply read(const ReplyReader& reply) { return BuyCoin::read(reply); }
};

} // namespace kestrel::command
