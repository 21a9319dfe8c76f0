#pragma once

#include "contracts/arena.h"
#include "contracts/bag.h"
#include "model/BagRules.h"
#include "model/Ids.h"
#include "ui/Ask.h"

// The commands of the bag and of its cards.
namespace kestrel::command {

// Ten more places in the bag.
struct BuyBag {
    static constexpr auto name = "buyBag";
    static constexpr auto title = "购买背包";
    int purchasesLeft = 0; // as the question tells it
    Price price() const { return {ItemId::diamonds, BagCapacity::price}; }
    std::string question() const {
        return _TEXT("购买一次可以增加10个背包空间，需要花费 100 钻石，您还可以购买 {1} 次", purchasesLeft);
    }
    struct Reply {
        int bag = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2]["bag"].integer()}; }
};

// What a sale brought, which the inventory reads from the whole reply: gold, stones and a third number.
struct SaleReply {
    Value payload;
    static SaleReply read(const ReplyReader& reply) {
        reply[2].whole();
        reply[3].whole();
        reply[4].whole();
        return {reply.lenient()};
    }
};

// One piece sold; the third number is its blessing oil.
struct SellEquip {
    static constexpr auto name = "sellEquip";
    static constexpr auto refusalPrefix = "卖出装备失败";
    Whole eid = 0;
    Params params() const { return {eid}; }
    using Reply = SaleReply;
};

// Every piece of a colour that is sold in bulk; the third number is how many.
struct SellEquipByStar {
    static constexpr auto name = "sellEquipByStar";
    int star = 0;
    Params params() const { return {star}; }
    using Reply = SaleReply;
};

struct LockEquip {
    static constexpr auto name = "lockEquip";
    static constexpr auto loading = Loading::afterTwoSeconds;
    Whole eid = 0;
    bool locked = false;
    Params params() const { return {eid, locked ? 1 : 0}; }
};

// Gem bags opened, each into the gem that the reply names; the card toasts them one by one.
struct OpenGem {
    static constexpr auto name = "openGem";
    int bag = 0;
    Whole count = 0;
    Params params() const { return {bag, count}; }
    struct Reply {
        std::vector<int> gems;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& gem) { return gem.integer(); })};
    }
    Ledger ledger(const Reply& reply) const {
        Ledger ledger{.spends = {{.itemid = bag, .count = std::ssize(reply.gems)}}, .announceGrants = false};
        for (const int gem : reply.gems)
            ledger.grants.push_back({.itemid = gem, .count = 1});
        return ledger;
    }
};

struct UseItem {
    static constexpr auto name = "useItem";
};

// Ten shards made into an artifact. A refusal is the card's to tell.
struct ComposeArtifact : UseItem {
    static constexpr auto refusal = RefusalShownAs::nothing;
    Params params() const { return {ItemId::artifactFragment}; }
    struct Reply {
        EquipRecord artifact;
    };
    static Reply read(const ReplyReader& reply) { return {EquipRecord::from(reply[2].table())}; }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::artifactFragment, .count = fragmentsPerArtifact}},
                .grants = {{.itemid = ItemId::equipment, .count = 1, .equip = reply.artifact}},
                .announceGrants = false};
    }
};

// A ticket spent on one more boss challenge.
struct UseBossTicket : UseItem {
    Params params() const { return {ItemId::bossTicket}; }
    Ledger ledger(const Done&) const { return {.spends = {{.itemid = ItemId::bossTicket, .count = 1}}}; }
};

// Goods for honour from their card, which says what came in words of its own.
struct BuyHonourGoods : BuyHonorShop {
    Ledger ledger(const Reply& reply) const {
        Ledger ledger = BuyHonorShop::ledger(reply);
        ledger.announceGrants = false;
        return ledger;
    }
};

// Goods of a club's shop, which the card names.
struct BuyClub {
    static constexpr auto name = "buyClub";
    int itemid = 0;
    Whole clubId = 0;
    Params params() const { return {itemid, clubId}; }
    struct Reply {
        RewardEntry goods;
    };
    static Reply read(const ReplyReader& reply) { return {RewardEntry::from(reply[2].table())}; }
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.goods}, .announceGrants = false}; }
};

} // namespace kestrel::command
