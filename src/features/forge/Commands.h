#pragma once

#include "core/Lang.h"
#include "features/forge/Smelting.h"
#include "model/EquipRules.h"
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

// An artifact of a new attribute, for prestige; the server refuses what the player cannot pay or has no room
// for.
struct DazaoAdvEquip {
    static constexpr auto name = "dazaoAdvEquip";
    static constexpr auto refusalSound = "main";
    int ceid = 0;
    Whole prestige = 0;
    Params params() const { return {ceid}; }
    struct Reply {
        EquipRecord piece;
    };
    static Reply read(const ReplyReader& reply) { return {EquipRecord::from(reply[2].table())}; }
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::prestige, .count = prestige}}};
    }
};

// An artifact of two attributes, likewise.
struct DazaoAdv2Equip {
    static constexpr auto name = "dazaoAdv2Equip";
    int ceid = 0;
    Whole prestige = 0;
    Params params() const { return {ceid}; }
    using Reply = DazaoAdvEquip::Reply;
    static Reply read(const ReplyReader& reply) { return DazaoAdvEquip::read(reply); }
    Ledger ledger(const Reply&) const {
        return {.spends = {{.itemid = ItemId::prestige, .count = prestige}}};
    }
};

// The offer forged from its materials; the reply names the materials used and the new piece.
struct DazaoEquip {
    static constexpr auto name = "dazaoEquip";
    static constexpr auto refusalPrefix = "失败： ";
    static constexpr auto refusalSound = "main";
    Whole eid = 0;
    Params params() const { return {eid}; }
    struct Reply {
        std::vector<RewardEntry> used;
        EquipRecord piece;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].lenient().listOf(RewardEntry::from), EquipRecord::from(reply[3].table())};
    }
    Ledger ledger(const Reply& reply) const { return {.spends = reply.used}; }
};

// Asks the other players for the materials that the offer lacks.
struct OneKeyRequest {
    static constexpr auto name = "oneKeyRequest";
    Whole eid = 0;
    Params params() const { return {eid}; }
};

// Another player's offer of a forging material for the player's own one.
struct ExchangeRequest {
    Whole itid = 0;
    std::string uname;
    int ujob = 0;
    int sex = 0;
    Whole count = 0;
    int myitemid = 0; // what the other player offers

    static ExchangeRequest from(const Value& record) {
        return {record["itid"].whole(),  record["uname"].text(),  record["ujob"].integer(),
                record["sex"].integer(), record["count"].whole(), record["myitemid"].integer()};
    }
};

// The offers for one material. A refusal leaves the list as it is, unsaid.
struct RequireList {
    static constexpr auto name = "requireList";
    static constexpr auto refusal = RefusalShownAs::nothing;
    static constexpr auto loading = Loading::afterTwoSeconds;
    int material = 0;
    Params params() const { return {material}; }
    struct Reply {
        std::vector<ExchangeRequest> requests;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient().listOf(ExchangeRequest::from)}; }
};

// Accepts an offer: one of the player's own material goes, the offered ones come.
struct ChangeThings {
    static constexpr auto name = "changeThings";
    Whole itid = 0;
    int ownMaterial = 0;
    Params params() const { return {itid}; }
    struct Reply {
        RewardEntry received;
    };
    static Reply read(const ReplyReader& reply) {
        return {{.itemid = reply[2].integer(), .count = reply[3].whole()}};
    }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ownMaterial, .count = 1}},
                .grants = {reply.received},
                .announceGrants = false};
    }
};

// Smelts the pieces named by their ids, which the reply does not repeat.
struct DelEquipnew {
    static constexpr auto name = "delEquipnew";
    static constexpr auto refusal = RefusalShownAs::nothing;
    static constexpr auto loading = Loading::afterTwoSeconds;
    std::string eids; // as equipToString writes them
    Params params() const { return {eids}; }
    using Reply = Smelting;
    static Reply read(const ReplyReader& reply) {
        reply[2].whole();
        return Smelting::from(reply.lenient(), {});
    }
};

// The player's smelting points, and when the server counted them.
struct GetForgeInfonew {
    static constexpr auto name = "getForgeInfonew";
    struct Reply {
        ForgeInfo info;
    };
    static Reply read(const ReplyReader& reply) { return {readForgeInfo(reply[2].table())}; }
};

// The same, with the loading box only after two seconds, for a dialog that opens over the smelting.
struct GetForgeInfonewQuietly : GetForgeInfonew {
    static constexpr auto loading = Loading::afterTwoSeconds;
};

// The pieces that the forge offers.
struct GetForgeEquip {
    static constexpr auto name = "getForgeEquip";
    struct Reply {
        std::vector<EquipRecord> offers;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient().listOf(EquipRecord::from)}; }
};

// Who gave the player a material in an exchange.
struct ExchangeLogEntry {
    std::string uname;
    int ujob = 0;
    int sex = 0;
    int changeid = 0; // the material received

    static ExchangeLogEntry from(const Value& record) {
        return {record["uname"].text(), record["ujob"].integer(), record["sex"].integer(),
                record["changeid"].integer()};
    }
};

struct GetChangeLog {
    static constexpr auto name = "getChangeLog";
    struct Reply {
        std::vector<ExchangeLogEntry> entries;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].lenient().listOf(ExchangeLogEntry::from)};
    }
};

// A forging material made from smelting points.
struct ChangeItem {
    static constexpr auto name = "changeItem";
    struct Reply {
        RewardEntry made;
    };
    static Reply read(const ReplyReader& reply) {
        return {{.itemid = reply[2].integer(), .count = reply[3].whole()}};
    }
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.made}, .announceGrants = false}; }
};

} // namespace kestrel::command
