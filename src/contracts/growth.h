#pragma once

#include "core/ReplyReader.h"
#include "core/Value.h"
#include "model/Gifts.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrel {

// Where the level gifts stand, from "Act9Info".
struct LevelGiftState {
    int claimed = 0;
    // Those that the player's level entitles to; one waits while more than claimed.
    int reachable = 0;
    // The next gift, in the preview form.
    std::vector<RewardEntry> next;

    bool giftWaits() const { return claimed < reachable; }
    static LevelGiftState from(const ReplyReader& reply) {
        return {reply[2].integer(), reply[3].integer(), reply[4].lenient().listOf(RewardEntry::fromPreview)};
    }
};

namespace command {

// The level gifts: how many are claimed, how many are due, and what the next one holds.
struct LevelGiftsInfo {
    static constexpr auto name = "Act9Info";
    using Reply = LevelGiftState;
    static Reply read(const ReplyReader& reply) { return LevelGiftState::from(reply); }
};

} // namespace command

namespace route {

// The growth tasks.
struct TaskGrow {
    static constexpr auto name = "TaskGrow";
    std::vector<GiftRecord> records;
    GrowthTaskCounts counts;
};

// The level milestones; without gifts, only the features still to unlock.
struct NewFeatures {
    static constexpr auto name = "NewFeatures";
    std::optional<LevelGiftState> gifts;
};

// A gift code typed or pasted.
struct CDkey {
    static constexpr auto name = "CDkey";
    enum class Kind { giftCode = 1, closedTest = 2 };
    Kind kind = Kind::giftCode;
};

// Honour for goods, from an offer that the server draws.
struct HonorShop {
    static constexpr auto name = "HonorShop";
};

} // namespace route
} // namespace kestrel
