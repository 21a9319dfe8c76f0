#pragma once

#include "core/Lang.h"
#include "features/forge/Smelting.h"
#include "model/ForgeRules.h"
#include "ui/Ask.h"

// The commands of smelting, forging and the exchange of materials, declared once.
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
