#pragma once

#include "model/EquipRules.h"
#include "model/ForgeRules.h"
#include "ui/Ask.h"

// The commands that improve one piece: strengthening, suits, blessing and artifacts, declared once.
namespace kestrel::command {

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

// An artifact's advancement passed to another piece, for gold.
struct TransAdvp {
    static constexpr auto name = "transAdvp";
    static constexpr auto refusalPrefix = "传承失败： ";
    static constexpr auto refusalSound = "main";
    Whole artifact = 0;
    Whole heir = 0;
    Whole gold = 0;
    Params params() const { return {artifact, heir}; }
    struct Reply {
        EquipRecord artifact;
        EquipRecord heir;
    };
    static Reply read(const ReplyReader& reply) {
        return {EquipRecord::from(reply[2].table()), EquipRecord::from(reply[3].table())};
    }
    Ledger ledger(const Reply&) const { return {.spends = {{.itemid = ItemId::gold, .count = gold}}}; }
};

// One blessing of a piece's luck, for blessing oil, and as many lucky charms for a high one. Its status tells
// the outcome: 1 the luck rose, 2 it held, 3 it fell; 0 refuses. Any other leaves the luck and spends.
struct UpLuck {
    enum class Outcome { refused = 0, success = 1, kept = 2, lost = 3 };
    static constexpr auto name = "upLuck";
    Whole eid = 0;
    Whole cost = 0;
    Params params() const { return {eid}; }
    static bool answers(int status) { return status != static_cast<int>(Outcome::refused); }
    struct Reply {
        Outcome outcome = Outcome::refused;
    };
    static Reply read(const ReplyReader& reply) { return {static_cast<Outcome>(reply[1].integer())}; }
    Ledger ledger(const Reply&) const { return {.spends = {{.itemid = ItemId::blessingOil, .count = cost}}}; }
};

struct UpLuckH {
    static constexpr auto name = "upLuckH";
    Whole eid = 0;
    Whole cost = 0;
    Params params() const { return {eid}; }
    static bool answers(int status) { return UpLuck::answers(status); }
    using Reply = UpLuck::Reply;
    static Reply read(const ReplyReader& reply) { return UpLuck::read(reply); }
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::blessingOil, .count = cost},
                           {.itemid = ItemId::luckyCharm, .count = cost}}};
    }
};

// An artifact devours other pieces, for gold, and gives back their stones, blessings and suit stones.
struct UpAdvp {
    static constexpr auto name = "upAdvp";
    static constexpr auto refusalPrefix = "吞噬失败： ";
    static constexpr auto refusalSound = "main";
    Whole artifact = 0;
    std::vector<EquipRecord> fodder;
    Params params() const { return {artifact, equipToString(fodder)}; }
    struct Reply {
        EquipRecord artifact;
        Whole gold = 0;
        Whole stones = 0;
        std::array<Whole, 3> suitStones{}; // red, yellow, blue
        Whole blessingOil = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {.artifact = EquipRecord::from(reply[2].table()),
                .gold = reply[3].whole(),
                .stones = reply[4].whole(),
                .suitStones = {reply[5].whole(), reply[6].whole(), reply[7].whole()},
                .blessingOil = reply[8].whole()};
    }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::gold, .count = reply.gold}},
                .grants = {{.itemid = ItemId::strengtheningStone, .count = reply.stones},
                           {.itemid = ItemId::blessingOil, .count = reply.blessingOil}},
                .announceGrants = false};
    }
};

} // namespace kestrel::command
