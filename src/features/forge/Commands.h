#pragma once

#include "core/Lang.h"
#include "model/ForgeRules.h"
#include "ui/Ask.h"

// The commands of the smithy, declared once.
namespace kestrel::command {

// New offers of the forge, for diamonds.
struct RandEquip {
    static constexpr auto name = "randEquip";
    static constexpr auto title = "刷新";
    ForgeOffer offer = ForgeOffer::orange;
    Whole diamonds = 0;
    Params params() const { return {static_cast<int>(offer)}; }
    struct Reply {
        std::vector<EquipRecord> offers;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& piece) { return EquipRecord::from(piece.table()); })};
    }
    Price price() const { return {ItemId::diamonds, diamonds}; }
    std::string question() const { return _TEXT("是否用{1}钻石进行刷新？", diamonds); }
};

// One level of strengthening, for the step's stones and gold.
struct UpEquip {
    static constexpr auto name = "upEquip";
    static constexpr auto refusalPrefix = "强化失败： ";
    static constexpr auto refusalSound = "main";
    Whole eid = 0;
    StrengtheningStep step;
    Params params() const { return {eid}; }
    struct Reply {
        EquipRecord piece;
    };
    static Reply read(const ReplyReader& reply) { return {EquipRecord::from(reply[2].table())}; }
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::strengtheningStone, .count = step.stones},
                           {.itemid = ItemId::gold, .count = step.gold}}};
    }
};

// A suit piece from its pattern, an orange piece that it consumes and the three kinds of suit stones.
struct TaoZhuangEquip {
    static constexpr auto name = "taoZhuangEquip";
    Whole suit = 0;
    Whole material = 0;
    std::array<Whole, 3> stones{}; // red, yellow, blue
    Params params() const { return {suit, material}; }
    struct Reply {
        EquipRecord piece;
    };
    static Reply read(const ReplyReader& reply) { return {EquipRecord::from(reply[2].table())}; }
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::redSuitStone, .count = stones[0]},
                           {.itemid = ItemId::yellowSuitStone, .count = stones[1]},
                           {.itemid = ItemId::blueSuitStone, .count = stones[2]}}};
    }
};

// A new socket, or a new colour for it; the server chooses what it costs and names it.
struct OpenSock {
    static constexpr auto name = "openSock";
    Whole eid = 0;
    Params params() const { return {eid}; }
    struct Reply {
        int sockets = 0;
        int colour = 0;
        RewardEntry spent;
    };
    static Reply read(const ReplyReader& reply) {
        const Value spent = reply[4].lenient()[1];
        return {reply[2].integer(),
                reply[3].integer(),
                {.itemid = spent["itemid"].integer(), .count = spent["count"].whole()}};
    }
    Ledger ledger(const Reply& reply) const { return {.spends = {reply.spent}}; }
};

// A gem from the bag into the piece's socket.
struct OnGem {
    static constexpr auto name = "onGem";
    static constexpr auto loading = Loading::afterTwoSeconds;
    Whole eid = 0;
    int gem = 0;
    Params params() const { return {eid, gem}; }
    struct Reply {
        EquipRecord piece;
    };
    static Reply read(const ReplyReader& reply) { return {EquipRecord::from(reply[2].table())}; }
    Ledger ledger(const Reply&) const { return {.spends = {{.itemid = gem, .count = 1}}}; }
};

// The socket's gem back into the bag.
struct OffGem {
    static constexpr auto name = "offGem";
    Whole eid = 0;
    int gem = 0; // the one in the socket, 0 for none
    Params params() const { return {eid}; }
    using Reply = OnGem::Reply;
    static Reply read(const ReplyReader& reply) { return OnGem::read(reply); }
    Ledger ledger(const Reply&) const {
        return {.grants = {{.itemid = gem, .count = gem != 0 ? 1 : 0}}, .announceGrants = false};
    }
};

} // namespace kestrel::command
