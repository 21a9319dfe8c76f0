#pragma once

#include "core/Lang.h"
#include "model/DrawRules.h"
#include "ui/Ask.h"

// The commands of the lucky draw and the wheel, declared once.
namespace kestrel::command {

// What one or ten draws hand out, for the diamonds that the reply names.
struct DrawnPieces {
    Whole charged = 0;
    std::vector<EquipRecord> pieces;
};

namespace draw_detail {

inline EquipRecord pieceOf(const ReplyReader& record) {
    return EquipRecord::from(record.table());
}

// The pieces are announced by the draw, which names them in its own words.
template <int PoolNumber, int Count>
struct LuckyDraw {
    static constexpr const draws::DrawPool& pool = draws::pools[PoolNumber - 1];
    static constexpr int count = Count;
    using Reply = DrawnPieces;
    static Reply read(const ReplyReader& reply) {
        if constexpr (Count == 1)
            return {reply[2].whole(), {pieceOf(reply[3])}};
        else
            return {reply[2].whole(), reply[3].listOf(pieceOf)};
    }
    Ledger ledger(const Reply& reply) const {
        Ledger moved{.spends = {{.itemid = ItemId::diamonds, .count = reply.charged}},
                     .announceGrants = false};
        for (const EquipRecord& piece : reply.pieces)
            moved.grants.push_back({.itemid = ItemId::equipment, .count = 1, .equip = piece});
        return moved;
    }
};

} // namespace draw_detail

struct GetAct10One : draw_detail::LuckyDraw<1, 1> {
    static constexpr auto name = "getAct10one";
};
struct GetAct10Ten : draw_detail::LuckyDraw<1, draws::piecesInTen> {
    static constexpr auto name = "getAct10Ten";
};
struct GetAct10OneH : draw_detail::LuckyDraw<2, 1> {
    static constexpr auto name = "getAct10oneH";
};
struct GetAct10TenH : draw_detail::LuckyDraw<2, draws::piecesInTen> {
    static constexpr auto name = "getAct10TenH";
};

// What "Act10Info" says of the draw: whether today's free draw is used.
struct LuckyDrawRecord {
    bool freeUsed = false;
    static LuckyDrawRecord read(const ReplyReader& reply) { return {reply[2].whole() != 0}; }
};

// What "Act12Info" says of the wheel.
struct WheelRecord {
    Whole ready = 0;         // tokens due to be collected
    Whole periodSeconds = 0; // into the current token period
    Whole owned = 0;
    Whole diamondSpins = 0;
    Whole secondsLeft = 0;
    static WheelRecord read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[3].whole(), reply[4].whole(), reply[5].whole(), reply[6].whole()};
    }
};

// Collects the festival tokens that have fallen due.
struct GetAct12Award {
    static constexpr auto name = "getAct12award";
    struct Reply {
        Whole collected = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
};

// One turn of the wheel: for a token while the player has one, else for diamonds, asked first.
struct Act12Rand {
    static constexpr auto name = "Act12Rand";
    static constexpr auto title = "幸运大转盘";
    bool forDiamonds = false;
    struct Reply {
        int itemid = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].integer()}; }
    std::optional<Price> price() const {
        if (!forDiamonds)
            return std::nullopt;
        return Price{ItemId::diamonds, draws::diamondSpinPrice};
    }
    std::string question() const { return _TEXT("确定消耗30钻石进行一次幸运大转盘"); }
};

} // namespace kestrel::command
