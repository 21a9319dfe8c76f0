#pragma once

#include "core/Command.h"
#include "core/ReplyReader.h"
#include "core/Value.h"
#include "model/Ledger.h"

namespace kestrel {
namespace command {

// Goods for honour: an item of the cross-server arena's exchange, or goods of the honour exchange's offer by
// their id. The reply names the honour spent, and the goods id bought.
struct BuyHonorShop {
    static constexpr auto name = "buyHonorShop";
    Whole pic = 0;
    Params params() const { return {pic}; }
    struct Reply {
        std::vector<RewardEntry> goods;
        Whole spent = 0;
        Whole boughtId = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {
            {RewardEntry::from(reply[2].table())}, reply[3].whole(), reply[2]["buyeid"].lenient().whole()};
    }
    // Honour is also an item, which the bag's honour shop spends.
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::honour, .count = reply.spent}}, .grants = reply.goods};
    }
};

// The heads of the top lists, which the ranking screen reads whole from its route.
struct TopTop {
    static constexpr auto name = "TopTop";
    using Reply = WholePayload<>;
};

} // namespace command

namespace route {

struct PvpUI {
    static constexpr auto name = "pvpUI";
    // Of "getPvp".
    Value reply;
};

struct RankingUI {
    static constexpr auto name = "RankingUI";
    // Of "TopTop".
    Value reply;
};

// A top list of players or clubs, whose command the opener has sent and whose refusal it has toasted.
struct PvpRank {
    static constexpr auto name = "PvpRank";
    // By the list's command: "getPvprank" for pvp and arena, "TopZhanLi", "TopZhanShi", "TopLieRen",
    // "TopFaShi", "TopClub", "getPetWarsRank", "getCbRand" and "getPvwbRand".
    enum class Kind { pvp, power, warriors, leaders, mages, arena, clubs, petvpet, crossWar, worldboss };
    Kind kind = Kind::pvp;
    Value reply;
};

// Who challenged the player in a ladder, and how the defence ended.
struct PvpReplayList {
    static constexpr auto name = "PvpReplayList";
    // By the list's command: "getPvpHistoryList", "getPetHistoryList" and "getCbistoryList".
    enum class Kind { pvp, petvpet, crossWar };
    Kind kind = Kind::pvp;
    Value reply;
};

struct CrossServerWar {
    static constexpr auto name = "CrossServerWar";
    Value reply;
};

} // namespace route
} // namespace kestrel
