#pragma once

#include "model/FestivalRules.h"
#include "ui/Ask.h"

// The commands of the fiend summoned for candies, of the dates and of the collectables' reward card.
namespace kestrel::command {

namespace festival_detail {

inline std::vector<RewardEntry> rewardsOf(const ReplyReader& list) {
    return list.lenient().listOf(RewardEntry::from);
}

// Of the reward card: [1, rewards] or [0, words].
struct CardExchange {
    static constexpr auto loading = Loading::atOnce;
    int kind = 0;
    Params params() const { return {kind}; }
    struct Reply {
        std::vector<RewardEntry> rewards;
    };
    static Reply read(const ReplyReader& reply) { return {rewardsOf(reply[2])}; }
    Ledger ledger(const Reply& reply) const { return {.grants = reply.rewards}; }
};

} // namespace festival_detail

// The fiend's event: summons made, candies owned, the prestige that a summon yields at least, and when.
struct GetAct15Info {
    static constexpr auto name = "getAct15Info";
    static constexpr auto loading = Loading::afterTwoSeconds;
    struct Reply {
        Whole summons = 0;
        Whole candies = 0;
        Whole leastPrestige = 0;
        std::string period;
    };
    static Reply read(const ReplyReader& reply) {
        const ReplyReader record = reply[2];
        return {record[3].whole(), record[4].whole(), record[5].whole(), reply[3].lenient().text()};
    }
};

// Summons the fiend for candies: the server grants both lists at once, and the fight shows them won.
struct Act15BossReward {
    static constexpr auto name = "Act15BossReward";
    static constexpr auto loading = Loading::afterTwoSeconds;
    struct Reply {
        std::vector<RewardEntry> first;
        std::vector<RewardEntry> second;
    };
    static Reply read(const ReplyReader& reply) {
        return {festival_detail::rewardsOf(reply[2]), festival_detail::rewardsOf(reply[3])};
    }
};

// The blows that bring the summoned fiend down, in life points. The reply has no status: every element is a
// blow, and the fight reads them one by one.
struct BossBlows {
    static constexpr auto name = festival::bossDamageCommand;
    static constexpr auto loading = Loading::afterTwoSeconds;
    static bool answers(int /*status*/) { return true; }
    struct Reply {
        Value blows;
    };
    static Reply read(const ReplyReader& reply) { return {reply.lenient()}; }
};

// The festival of dates: its coins, the affection (to 10000) and when.
struct Act17Info {
    static constexpr auto name = "act17info";
    static constexpr auto loading = Loading::afterTwoSeconds;
    struct Reply {
        Whole coins = 0;
        Whole affection = 0;
        std::string period;
    };
    static Reply read(const ReplyReader& reply) {
        return {reply[2].whole(), reply[3].whole(), reply[4].lenient().text()};
    }
};

// A date with suitor 1, 2 or 3: its reward, credited at once, and sometimes a veiled gift to uncover.
struct Act17Reward {
    static constexpr auto name = "Act17Reward";
    static constexpr auto loading = Loading::afterTwoSeconds;
    int choice = 1;
    Params params() const { return {choice}; }
    struct Reply {
        std::vector<RewardEntry> rewards;
        Whole affection = 0;
        Whole coins = 0;
        std::vector<RewardEntry> veiled;
        Whole veiledKind = 0; // 0: no veiled gift
    };
    static Reply read(const ReplyReader& reply) {
        Reply read{festival_detail::rewardsOf(reply[2]), reply[3].whole(), reply[4].whole()};
        if (reply[5].present()) {
            read.veiled = festival_detail::rewardsOf(reply[5]);
            read.veiledKind = std::max<Whole>(reply[6].lenient().whole(), 1);
        }
        return read;
    }
    Ledger ledger(const Reply& reply) const { return {.grants = reply.rewards}; }
};

struct GetChihuoReward : festival_detail::CardExchange {
    static constexpr auto name = "getChihuoReward";
};
struct GetGuoqingReward : festival_detail::CardExchange {
    static constexpr auto name = "getGuoqingReward";
};
struct Act15ChangeNanGua : festival_detail::CardExchange {
    static constexpr auto name = "Act15changeNanGua";
};

} // namespace kestrel::command
