#pragma once

#include "core/Lang.h"
#include "features/mining/MiningField.h"
#include "ui/Ask.h"

// The commands of the mining field, declared once.
namespace kestrel::command {

// The field as it stands, as "getMineInfo" tells it to the screen's opener.
struct MineFieldInfo {
    struct Reply {
        mining::Field field{};
        double secondsLeft = 0;
        int freeDigs = 0;
        int rich = 0;
        int poor = 0;
        int gems = 0;
    };
    // The opener's payload, read as the wire's loose conventions allow.
    static Reply fromPayload(const Value& payload) {
        return {mining::fieldOf(payload[2]), payload[3].number(),  payload[4].integer(),
                payload[5].integer(),        payload[6].integer(), payload[7].integer()};
    }
};

// One deposit: free for the day's first digs, then for the gold that the reply names.
struct GetMine {
    static constexpr auto name = "getMine";
    int mineid = 0;
    Params params() const { return {mineid}; }
    struct Reply {
        RewardEntry found;
        Whole gold = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {{.itemid = reply[2].integer(), .count = reply[3].whole()}, reply[4].whole()};
    }
    // The screen says what was found once its showing ends.
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::gold, .count = reply.gold}},
                .grants = {reply.found},
                .announceGrants = false};
    }
};

// Every deposit left, once the gem is dug, for gold by the deposit.
struct GetAllMine {
    static constexpr auto name = "getAllMine";
    static constexpr auto title = "挖矿";
    int remaining = 0;
    struct Reply {
        RewardEntry ore;
    };
    static Reply read(const ReplyReader& reply) {
        return {{.itemid = reply[2].integer(), .count = reply[3].whole()}};
    }
    Price price() const { return {ItemId::gold, mining::digAllPricePerDeposit * remaining}; }
    std::string question() const {
        return _TEXT("确定消耗{1}金币挖走剩余的{2}个矿藏", mining::digAllPricePerDeposit * remaining,
                     remaining);
    }
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.ore}}; }
};

// A new field.
struct RefreshMine {
    static constexpr auto name = "refreshMine";
    struct Reply {
        double secondsLeft = 0;
        int poor = 0;
        int rich = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].number(), reply[3].integer(), reply[4].integer()};
    }
};

} // namespace kestrel::command
