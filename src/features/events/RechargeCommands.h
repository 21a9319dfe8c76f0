#pragma once

#include "core/Lang.h"
#include "features/events/Commands.h"
#include "model/RechargeRules.h"

// The commands of the top-up events, the pack offers and the older reward dialogs, declared once.
namespace kestrel::command {

namespace recharge_detail {

inline std::vector<RewardEntry> previewsOf(const ReplyReader& list) {
    return list.listOf([](const ReplyReader& entry) { return RewardEntry::fromPreview(entry.lenient()); });
}

} // namespace recharge_detail

// The records of "Act{N}Info" that the top-up events and the pack offers show, each read in one place.

// Event 1: the days with a top-up, the day rows claimed, and each row's rewards.
struct DayRewardsRecord {
    int days = 0;
    int claimed = 0;
    std::vector<std::vector<RewardEntry>> rewardLists;
    static DayRewardsRecord read(const ReplyReader& reply) {
        // Counts of days: below zero is none.
        return {std::max(0, reply[3].integer()), std::max(0, reply[4].integer()),
                reply[5].listOf(recharge_detail::previewsOf)};
    }
};

// Event 2: the three gifts.
struct FirstGiftRecord {
    std::vector<RewardEntry> gifts;
    static FirstGiftRecord read(const ReplyReader& reply) { return {recharge_detail::previewsOf(reply[3])}; }
};

// Event 3: the player's code, what he topped up, and the names of those who topped up most.
struct DoubleRebateRecord {
    std::string code;
    Whole toppedUp = 0;
    std::vector<std::string> toppers;
    static DoubleRebateRecord read(const ReplyReader& reply) {
        return {reply[2].text(), reply[3].whole(),
                reply[4].listOf([](const ReplyReader& topper) { return topper["name"].text(); })};
    }
};

// Event 6: what was topped up, each tier's flag as it came, and the seconds left.
struct BonusTiersRecord {
    Whole toppedUp = 0;
    std::array<Value, recharge::tierCount> flags;
    double secondsLeft = 0;
    static BonusTiersRecord read(const ReplyReader& reply) {
        const ReplyReader info = reply[2];
        info.table();
        BonusTiersRecord record{.toppedUp = info["chargevalue"].whole(), .secondsLeft = reply[3].number()};
        for (int tier = 1; tier <= recharge::tierCount; ++tier)
            record.flags.at(tier - 1) = info[fmt::format("charge{}", tier).c_str()].lenient();
        return record;
    }
};

// Event 13: the tiers claimed, what was topped up, and the seconds left.
struct TokenTiersRecord {
    int claimed = 0;
    Whole toppedUp = 0;
    double secondsLeft = 0;
    static TokenTiersRecord read(const ReplyReader& reply) {
        return {reply[2].integer(), reply[3].whole(), reply[4].number()};
    }
};

// Event 8: the top-up's price, its gifts, the limited items with the purchases of this period, and the
// seconds left of it. Items past the second are not offered.
struct StoreOfferRecord {
    struct LimitedItem {
        RewardEntry item;
        Whole diamonds = 0;
        int bought = 0;
    };
    double price = 0;
    std::string priceText; // as it came
    std::vector<RewardEntry> gifts;
    std::vector<LimitedItem> limited;
    double secondsLeft = 0;
    static StoreOfferRecord read(const ReplyReader& reply) {
        StoreOfferRecord record{
            .price = reply[2].number(),
            .priceText = reply[2].text(),
            .gifts = recharge_detail::previewsOf(reply[3]),
            .limited = reply[4].listOf([](const ReplyReader& offer) {
                return LimitedItem{{offer["itemid"].integer(), offer["count"].whole()}, offer["ug"].whole()};
            }),
            .secondsLeft = reply[7].number()};
        if (record.limited.size() > recharge::limitedItemPurchases.size())
            record.limited.resize(recharge::limitedItemPurchases.size());
        for (std::size_t item = 0; item < record.limited.size(); ++item)
            record.limited[item].bought = reply[5 + static_cast<int>(item)].integer();
        return record;
    }
};

// Event 15: the seconds left, whether the first pack is free, and each pack's purchases of the period.
struct PackOfferRecord {
    double secondsLeft = 0;
    bool firstFree = false;
    std::array<int, recharge::packs.size()> bought{};
    static PackOfferRecord read(const ReplyReader& reply) {
        const ReplyReader info = reply[2];
        return {info["time"].number(),
                info["act15first"].whole() == 0,
                {info["one"].integer(), info["two"].integer()}};
    }
};

// The reward of the first day row not yet claimed; the reply names it, and the event's record anew.
struct GetStartChargeActReward {
    static constexpr auto name = "getStartChargeActReward";
    Params params() const { return {0}; }
    struct Reply {
        std::vector<RewardEntry> rewards;
        Value record; // laid out as the reply of "Act1Info"
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& entry) { return RewardEntry::from(entry.lenient()); }),
                reply[3].lenient()};
    }
    Ledger ledger(const Reply& reply) const {
        return {.grants = reply.rewards, .grantsHeading = _TEXT("领取成功!")};
    }
};

// Whether the first top-up gift waits. Every status is an answer: a refusal's words read as "not yet".
struct IsGetFirstGift {
    static constexpr auto name = "isGetFirstGift";
    static bool answers(int /*status*/) { return true; }
    enum class State { notToppedUp, claimable, claimed };
    struct Reply {
        State state = State::notToppedUp;
    };
    static Reply read(const ReplyReader& reply) {
        const Value& state = reply[2].lenient();
        if (state.isText() || state.whole() == 0)
            return {State::notToppedUp};
        return {state.whole() == 1 ? State::claimable : State::claimed};
    }
};

struct GetFirstGift {
    static constexpr auto name = "getFirstGift";
    struct Reply {
        std::vector<RewardEntry> rewards;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].listOf([](const ReplyReader& entry) { return RewardEntry::from(entry.lenient()); })};
    }
    Ledger ledger(const Reply& reply) const { return {.grants = reply.rewards}; }
};

// The bonus diamonds of a reached tier.
struct GetAct6Reward {
    static constexpr auto name = "getAct6Reward";
    static constexpr auto loading = Loading::afterTwoSeconds;
    int tier = 0;
    Params params() const { return {tier}; }
    struct Reply {
        Whole diamonds = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
    Ledger ledger(const Reply& reply) const {
        return {.grants = {{.itemid = ItemId::diamonds, .count = reply.diamonds}}};
    }
};

// The festival tokens of the next tier, which the server keeps. A refusal says nothing.
struct GetAct13Award {
    static constexpr auto name = "getAct13Award";
    static constexpr auto loading = Loading::afterTwoSeconds;
    static constexpr auto refusal = RefusalShownAs::nothing;
    int tier = 0;
    Params params() const { return {tier}; }
    struct Reply {
        Whole tokens = 0;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].whole()}; }
};

// One of the store offer's limited items, for its diamonds.
struct BuyAct8Item {
    static constexpr auto name = "buyAct8Item";
    static constexpr auto title = "限购物品";
    int position = 0; // 1 or 2
    Whole diamonds = 0;
    std::string itemName;
    Params params() const { return {position}; }
    Price price() const { return {ItemId::diamonds, diamonds}; }
    std::string question() const { return _TEXT("确定消耗{1}钻石购买限购物品{2}", diamonds, itemName); }
    struct Reply {
        RewardEntry item;
    };
    static Reply read(const ReplyReader& reply) { return {{reply[2].integer(), reply[3].whole()}}; }
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.item}}; }
};

// A pack of the limited offer; the reply does not name the diamonds it took.
struct BuyAct15Item {
    static constexpr auto name = "buyAct15Item";
    int pack = 0; // 1 or 2
    Params params() const { return {pack}; }
    struct Reply {
        RewardEntry reward;
    };
    static Reply read(const ReplyReader& reply) { return {RewardEntry::from(reply[2].table())}; }
    Ledger ledger(const Reply& reply) const { return {.grants = {reply.reward}}; }
};

// The day's login gift: gold, diamonds and sometimes a piece.
struct GetGift {
    static constexpr auto name = "getGift";
    struct Reply {
        Whole gold = 0;
        Whole diamonds = 0;
        std::optional<EquipRecord> piece;
    };
    static Reply read(const ReplyReader& reply) {
        const ReplyReader info = reply[2];
        Reply read{info["coin"].whole(), info["g"].whole(), std::nullopt};
        if (info["equip"][1].integer() != 0)
            read.piece = EquipRecord::from(info["equip"][2].table());
        return read;
    }
    Ledger ledger(const Reply& reply) const {
        Ledger ledger{.grants = {{ItemId::gold, reply.gold}, {ItemId::diamonds, reply.diamonds}},
                      .announceGrants = false};
        if (reply.piece)
            ledger.grants.push_back({ItemId::equipment, 1, reply.piece});
        return ledger;
    }
};

// How often the event list was shown and the mount ranking opened since the last report.
struct LogTimes {
    static constexpr auto name = "logTimes";
    int listShown = 0;
    int rankingOpened = 0;
    Params params() const { return {listShown, rankingOpened}; }
};

} // namespace kestrel::command
