#pragma once

#include "model/Ids.h"
#include "model/Records.h"
#include "ui/Ask.h"

// The commands of sockets and gems, declared once.
namespace kestrel::command {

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

// One gem of the next level from gems of this one; shortages are the server's to refuse.
struct UpGemZr {
    static constexpr auto name = "upGemZr";
    int gem = 0;
    Whole spent = 0; // gems of this level that one of the next takes
    Params params() const { return {std::to_string(gem)}; }
    struct Reply {
        int made = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].integer()}; }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = gem, .count = spent}},
                .grants = {{.itemid = reply.made, .count = reply.made > 0 ? 1 : 0}},
                .announceGrants = false};
    }
};

// A gem of the colour from ore; the server weighs the ore.
struct MixGem {
    static constexpr auto name = "mixGem";
    int colour = 0;
    Params params() const { return {colour}; }
    struct Reply {
        RewardEntry gem;
        Whole ore = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {{.itemid = reply[2].integer(), .count = reply[3].whole()}, reply[4].whole()};
    }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::ore, .count = reply.ore}}, .grants = {reply.gem}};
    }
};

} // namespace kestrel::command
