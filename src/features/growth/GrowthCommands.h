#pragma once

#include "contracts/events.h"
#include "core/Lang.h"
#include "model/HonourExchange.h"
#include "ui/Ask.h"

#include <optional>

// The commands of the growth tasks, the level gifts, the gift codes and the honour exchange, declared once.
namespace kestrel::command {

// The next level gift.
struct GetAct9Award {
    static constexpr auto name = "getAct9award";
    struct Reply {
        std::vector<RewardEntry> granted;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].table().listOf(RewardEntry::from)}; }
    // The VIP points come with the player record, which the view reloads.
    Ledger ledger(const Reply& reply) const {
        Ledger ledger;
        for (const RewardEntry& entry : reply.granted)
            if (entry.itemid != ItemId::vipPoints)
                ledger.grants.push_back(entry);
        return ledger;
    }
};

// A gift code, with the store the game was got from.
struct GetCdKeyGift {
    static constexpr auto name = "getCdKeyGift";
    std::string platform;
    std::string code;
    Params params() const { return {platform, code}; }
    struct Reply {
        Whole coin = 0;
        Whole ug = 0;
        Whole s1 = 0;
        // Of the text "id|count,id|count"; absent, none.
        std::vector<RewardEntry> items;
    };
    static Reply read(const ReplyReader& reply);
    // The view words the gift itself.
    Ledger ledger(const Reply& reply) const;
};

// A code of the closed test, for diamonds and a VIP level.
struct ChangeCDKEY {
    static constexpr auto name = "changeCDKEY";
    std::string code;
    Params params() const { return {code}; }
    struct Reply {
        Whole diamonds = 0;
        int vip = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole(), reply[3].integer()}; }
    Ledger ledger(const Reply& reply) const {
        return {.grants = {{.itemid = ItemId::diamonds, .count = reply.diamonds}}, .announceGrants = false};
    }
};

// The honour exchange's offer: the goods ids, those bought, and the refreshes bought today.
struct HonourOfferState {
    std::vector<Whole> goods;
    std::vector<Whole> buys;
    int reset = 0;
    static HonourOfferState from(const ReplyReader& reply);
};

struct GetHonorShop {
    static constexpr auto name = "getHonorShop";
    using Reply = HonourOfferState;
    static Reply read(const ReplyReader& reply) { return HonourOfferState::from(reply); }
};

// A new offer, for the honour of the day's next refresh.
struct ResetHonorShop {
    static constexpr auto name = "resetHonorShop";
    using Reply = HonourOfferState;
    static Reply read(const ReplyReader& reply) { return HonourOfferState::from(reply); }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::honour, .count = honour::refreshPrice(reply.reset)}}};
    }
};

} // namespace kestrel::command
