#pragma once

#include "core/Lang.h"
#include "features/darktower/TowerRecords.h"
#include "ui/Ask.h"

// The commands of the dark tower, declared once.
namespace kestrel::command {

// The tower as it stands, for the screen that it opens or renews.
struct GetDarkTowerInfo {
    static constexpr auto name = "getDarkTowerInfo";
    using Reply = darktower::TowerState;
    static Reply read(const ReplyReader& reply) { return Reply::from(reply[2].table()); }
    // The opener's payload, which the screen's route carries.
    static Reply stateOf(const Value& payload) { return Reply::from(payload[2]); }
};

// The first visit's tower.
struct CreateMyTower {
    static constexpr auto name = "createMyTower";
    using Reply = darktower::TowerState;
    static Reply read(const ReplyReader& reply) { return GetDarkTowerInfo::read(reply); }
};

// One stamina point for the next encounter.
struct RefreshTower {
    static constexpr auto name = "refreshTower";
    using Reply = darktower::TowerState;
    static Reply read(const ReplyReader& reply) { return GetDarkTowerInfo::read(reply); }
};

// A player enemy's details, and the keys he carries. A refusal leaves his slot blank, unsaid.
struct GetInfoById {
    static constexpr auto name = "getInfoById";
    static constexpr auto refusal = RefusalShownAs::nothing;
    Whole uid = 0;
    Params params() const { return {uid}; }
    struct Reply {
        darktower::EnemyInfo enemy;
        Whole keys = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {darktower::EnemyInfo::from(reply[2].table()), reply[3].whole()};
    }
};

// A key from the merchant, for the gold that the reply names.
struct BuyKeys {
    static constexpr auto name = "buyKeys";
    struct Reply {
        Whole gold = 0;
        int bought = 0; // of this merchant's keys
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole(), reply[3].integer()}; }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::gold, .count = reply.gold}}};
    }
};

// The chest, for ten keys.
struct OpenBox {
    static constexpr auto name = "openBox";
    struct Reply {
        std::vector<RewardEntry> found;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient().listOf(RewardEntry::from)}; }
    Ledger ledger(const Reply& reply) const { return {.grants = reply.found}; }
};

// The beaten enemy's body: his keys and treasure.
struct SearchKeys {
    static constexpr auto name = "searchKeys";
    struct Reply {
        Whole keys = 0;
        std::vector<RewardEntry> found;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[3].lenient().listOf(RewardEntry::from)};
    }
    Ledger ledger(const Reply& reply) const { return {.grants = reply.found}; }
};

// A stamina point: the day's first purchases for gold, which the reply names, then for diamonds, asked first.
struct BuyPower {
    static constexpr auto name = "buyPower";
    static constexpr auto title = "购买体力";
    int bought = 0; // today
    int vip = 0;
    struct Reply {
        int bought = 0;
        Whole gold = 0;
        Whole diamonds = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].integer(), reply[4].whole(), reply[5].whole()};
    }
    std::optional<Price> price() const {
        if (bought < darktower::purchasesForGold)
            return std::nullopt;
        return Price{ItemId::diamonds, darktower::staminaDiamondPrice};
    }
    std::string question() const {
        const int left = darktower::extraPurchases(vip) - bought + darktower::purchasesForGold;
        return _TEXT("你的体力不足，要花费") + _TEXT("{1}钻石", darktower::staminaDiamondPrice) +
               _TEXT(" 购买 ") + "1\n" + _TEXT("您是VIP{1},还可以购买{2}次", vip, left);
    }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::gold, .count = reply.gold}}};
    }
};

// Those who took the player's keys.
struct GetAvengeInfo {
    static constexpr auto name = "getAvengeInfo";
    using Reply = WholePayload<2>; // which the revenge list's route carries
    static std::vector<darktower::RevengeEntry> entriesOf(const Value& payload) {
        return payload[2].listOf(darktower::RevengeEntry::from);
    }
};

} // namespace kestrel::command
