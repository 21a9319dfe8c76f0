#pragma once

#include "core/Command.h"
#include "core/Lang.h"
#include "core/ReplyReader.h"
#include "model/Gifts.h"
#include "model/Ledger.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrel {
namespace command {

// The reward records, of which the list shows the events and banners, and the two top-up gifts' states.
struct GetGiftInfoNew {
    static constexpr auto name = "getGiftInfoNew";
    static constexpr auto loading = Loading::afterTwoSeconds;
    struct Reply {
        std::vector<GiftRecord> records;
        int paygift = 0;
        int paygift1 = 0;
        GrowthTaskCounts taskCounts;
    };
    // The gifts' states may be left out, and are then 0.
    static Reply read(const ReplyReader& reply) {
        return {GiftRecord::listOf(reply.lenient()), reply[3].lenient().integer(),
                reply[6].lenient().integer(), GrowthTaskCounts::from(reply[5].lenient())};
    }
};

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
        Value listPayload; // the refreshed list as it came
    };
    static Reply read(const ReplyReader& reply) {
        Reply read{.granted = reply[2].table().listOf(RewardEntry::from)};
        const ReplyReader list = reply[3];
        read.listPayload = list.lenient();
        if (list[1].integer() == 1)
            read.list = GetGiftInfoNew::read(list);
        else
            read.listRefusal = list[2].lenient().text();
        return read;
    }
    // The view words each grant itself.
    Ledger ledger(const Reply& reply) const { return {.grants = reply.granted, .announceGrants = false}; }
};

// As the older reward list claims it: the grants are announced under "领取成功".
struct GetGiftNewAnnounced : GetGiftNew {
    Ledger ledger(const Reply& reply) const {
        return {.grants = reply.granted, .grantsHeading = _TEXT("领取成功")};
    }
};

} // namespace command

} // namespace kestrel
