#pragma once

#include "features/arena/ArenaRecords.h"
#include "model/Ids.h"
#include "ui/Ask.h"

// The commands of the score arena, the cross-server arena, the top lists and the defence logs.
namespace kestrel::command {

// A ladder's opponents and the own standing.
struct LadderListing {
    std::vector<ArenaOpponent> opponents;
    ArenaStanding standing;

    static LadderListing read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& row) { return ArenaOpponent::from(row.table()); }),
                ArenaStanding::from(reply[3].table())};
    }
    // The opener's payload, which the ladder's route carries, read as the wire's loose conventions allow.
    static LadderListing fromPayload(const Value& payload) {
        return {payload[2].listOf(ArenaOpponent::from), ArenaStanding::from(payload[3])};
    }
};

struct LadderListCommand {
    using Reply = LadderListing;
};

struct GetPvp : LadderListCommand {
    static constexpr auto name = "getPvp";
};

struct GetCbList : LadderListCommand {
    static constexpr auto name = "getCbList";
};

// A reply whose list the opened dialog reads from the whole payload that its route carries.
using Listing = WholePayload<2>;

struct ListingCommand {
    using Reply = Listing;
};

// The top lists.
struct GetPvprank : ListingCommand {
    static constexpr auto name = "getPvprank";
};
struct GetCbRand : ListingCommand {
    static constexpr auto name = "getCbRand";
};
struct TopZhanLi : ListingCommand {
    static constexpr auto name = "TopZhanLi";
};
struct TopZhanShi : ListingCommand {
    static constexpr auto name = "TopZhanShi";
};
struct TopLieRen : ListingCommand {
    static constexpr auto name = "TopLieRen";
};
struct TopFaShi : ListingCommand {
    static constexpr auto name = "TopFaShi";
};
struct TopClub : ListingCommand {
    static constexpr auto name = "TopClub";
};

// The defence logs.
struct GetPvpHistoryList : ListingCommand {
    static constexpr auto name = "getPvpHistoryList";
};
struct GetCbistoryList : ListingCommand {
    static constexpr auto name = "getCbistoryList";
};

// A defence log's entry removed. A refusal is the list's to say.
struct DelReplay {
    static constexpr auto refusal = RefusalShownAs::nothing;
    Whole logid = 0;
    Params params() const { return {logid}; }
};
struct DelPvpReplay : DelReplay {
    static constexpr auto name = "delPvpReplay";
};
struct DelPetReplay : DelReplay {
    static constexpr auto name = "delPetReplay";
};

// Goods of the score arena's exchange, for the prestige that the reply names.
struct ItemChange {
    static constexpr auto name = "itemChange";
    int pic = 0;
    Params params() const { return {pic}; }
    struct Reply {
        std::vector<RewardEntry> goods;
        Whole spent = 0;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].lenient().listOf(RewardEntry::from), reply[3].whole()};
    }
    Ledger ledger(const Reply& reply) const {
        return {.spends = {{.itemid = ItemId::prestige, .count = reply.spent}}, .grants = reply.goods};
    }
};

} // namespace kestrel::command
