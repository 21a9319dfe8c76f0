#pragma once

#include "contracts/events.h"
#include "core/Lang.h"
#include "ui/Ask.h"

#include <optional>

// The commands of the growth tasks, the level gifts, the gift codes and the honour exchange, declared once.
namespace kestrel::command {

// A growth task's reward, or the bonus for the tasks done; the reply holds the refreshed list.
struct GetGiftNew {
    static constexpr auto name = "getGiftNew";
    int gid = 0;
    Params params() const { return {gid}; }
    struct Reply {
        std::vector<RewardEntry> granted;
        // Absent where the list could not be had; then its text.
        std::optional<GetGiftInfoNew::Reply> list;
        std::string listRefusal;
    };
    static Reply read(const ReplyReader& reply) {
        Reply read{.granted = reply[2].table().listOf(RewardEntry::from)};
        const ReplyReader list = reply[3];
        if (list[1].integer() == 1)
            read.list = GetGiftInfoNew::read(list);
        else
            read.listRefusal = list[2].lenient().text();
        return read;
    }
    // The view words each grant itself.
    Ledger ledger(const Reply& reply) const { return {.grants = reply.granted, .announceGrants = false}; }
};

// The next level gift.
struct GetAct9Award {
    static constexpr auto name = "getAct9award";
    struct Reply {
        std::vector<RewardEntry> granted;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].table().listOf(RewardEntry::from)}; }
    // The VIP points come with the player record, which the view reloads.
    Ledger ledger(const Reply& reply) const {
        Ledger ledger;
        for (const RewardEntry& entry : reply.granted)
            if (entry.itemid != ItemId::vipPoints)
                ledger.grants.push_back(entry);
        return ledger;
    }
};

} // namespace kestrel::command
