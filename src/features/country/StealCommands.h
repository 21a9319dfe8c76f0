#pragma once

#include "contracts/chat.h"
#include "features/country/Steal.h"
#include "ui/Ask.h"

// The commands of the palace theft.
namespace kestrel::command {

struct GetStealInfo {
    static constexpr auto name = "getStealInfo";
    using Reply = StealState;
    static Reply read(const ReplyReader& reply) { return StealState::from(reply.lenient()); }
};

// The attacks on the player that he has not seen yet; a refusal shows nothing.
struct GetStealLogId {
    static constexpr auto name = "getStealLogId";
    static constexpr auto refusal = RefusalShownAs::nothing;
    using Reply = std::vector<QueuedAttack>;
    static Reply read(const ReplyReader& reply) { return reply.lenient()[2].listOf(attackOf); }
};

// Begins a run, which uses one theft.
struct StartSteal {
    static constexpr auto name = "startSteal";
};

// Begins a search, of the first box of a run or of another.
struct RandBox30 {
    static constexpr auto name = "randBox30";
    static constexpr auto refusal = RefusalShownAs::nothing;
};

// The box that the search found, or the seconds that it still needs.
struct RandBox {
    static constexpr auto name = "randBox";
    static constexpr int statusSearching = 2;
    static constexpr auto refusal = RefusalShownAs::nothing;
    static bool answers(int status) { return status == statusSearching; }
    struct Reply {
        std::optional<StealBox> box;
        Whole secondsLeft = 0; // while there is no box
    };
    static Reply read(const ReplyReader& reply);
};

// Sets out for home with the box.
struct GoHome {
    static constexpr auto name = "goHome";
};

// Claims the box that arrived home.
struct GetItemByType {
    static constexpr auto name = "getItemByType";
    using Reply = std::vector<RewardEntry>;
    static Reply read(const ReplyReader& reply) { return reply.lenient()[2].listOf(RewardEntry::from); }
    // Shown by the reward summary instead.
    Ledger ledger(const Reply& contents) const { return {.grants = contents, .announceGrants = false}; }
};

} // namespace kestrel::command
