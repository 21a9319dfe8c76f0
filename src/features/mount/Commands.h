#pragma once

#include "model/MountSteps.h"
#include "ui/Ask.h"

// The commands of the mount.
namespace kestrel::command {

// Whether the server buys the missing advancement stones with diamonds.
enum class StonePurchase { none = 0, missingStones = 1 };

// One attempt at the mount's next star or stage. The reply names what it spent and gave back.
struct UpHorse {
    static constexpr auto name = "upHorse";
    StonePurchase purchase = StonePurchase::none;
    Params params() const { return {static_cast<int>(purchase)}; }
    // None for an outcome that we do not know.
    using Reply = std::optional<MountAttempt>;
    static Reply read(const ReplyReader& reply) {
        reply[2].integer();
        return MountAttempt::from(reply.lenient());
    }
    Ledger ledger(const Reply& attempt) const {
        if (!attempt)
            return {};
        return {.spends = {{.itemid = ItemId::diamonds, .count = attempt->diamondsSpent},
                           {.itemid = ItemId::mountStone, .count = attempt->stonesSpent}},
                .grants = {{.itemid = ItemId::mountStone, .count = attempt->stonesReturned}},
                .announceGrants = false};
    }
};

// The mount, and whether the hero rides it.
struct GetHorse {
    static constexpr auto name = "getHorse";
    struct Reply {
        MountRecord mount;
        bool riding = false;
    };
    static Reply read(const ReplyReader& reply) {
        return {MountRecord::from(reply[2].table()), reply[3].whole() != 0};
    }
};

// Mounts or dismounts.
struct SetHorse {
    static constexpr auto name = "setHorse";
    bool rides = false;
    Params params() const { return {rides ? 1 : 0}; }
    using Reply = Done;
};

} // namespace kestrel::command
