#pragma once

#include "contracts/country.h"
#include "core/Lang.h"
#include "ui/Ask.h"

// The commands of the Hun raid and of its reward.
namespace kestrel {

// A kill of the raid: up to three slayers, and what they killed (a hun:: type).
struct HunKillRow {
    std::vector<std::string> names;
    int type = 0;

    static HunKillRow from(const Value& row);
};

struct HunStanding {
    std::string name; // a person's; "" for a country
    Whole cid = 0;
    Whole score = 0;
};

// The raid as "getHuninfo" tells it, read leniently: numbers may come as text, and what is missing counts as
// 0.
struct HunInfo {
    enum class Phase { failed = 0, signUp = 1, running = 2, ended = 3 };
    int state = 0; // a Phase, or a later one that draws nothing
    std::vector<HunStanding> countries;
    std::vector<HunStanding> persons;
    Whole points = 0;
    Whole rank = 0;
    Whole secondsToStart = 0; // sign-up
    bool signedUp = false;    // sign-up
    bool rewardWaits = false;
    std::vector<HunKillRow> feed; // running

    static HunInfo from(const Value& reply);
};

struct HunLeaderReward {
    int type = 0;
    int itemid = 0;
    Whole count = 0;
};

} // namespace kestrel

namespace kestrel::command {

// Every state but 0 opens the raid's dialog with the whole reply.
struct GetHuninfo {
    static constexpr auto name = "getHuninfo";
    static bool answers(int status) { return EventInfo::answers(status); }
    using Reply = EventInfo;
};

struct JoinHun {
    static constexpr auto name = "joinHun";
};

// The player's points, the leaders he helped to kill by type, and the Huns he killed.
struct Myhun {
    static constexpr auto name = "myhun";
    struct Reply {
        Whole points = 0;
        std::vector<int> leaderKills;
        Whole hunsKilled = 0;
    };
    static Reply read(const ReplyReader& reply);
};

// The leaders' slayers of the raid.
struct GetHunBossList {
    static constexpr auto name = "getHunBossList";
    static bool answers(int status) { return status != 0; }
    using Reply = std::vector<HunKillRow>;
    static Reply read(const ReplyReader& reply);
};

// The player's recorded fights, as the replay list reads them.
struct GetHunList {
    static constexpr auto name = "getHunList";
    static bool answers(int status) { return status != 0; }
    struct Reply {
        Value rows;
    };
    static Reply read(const ReplyReader& reply) { return {reply[2].lenient()}; }
};

struct GetHunAwardInfo {
    static constexpr auto name = "getHunAwardInfo";
    struct Reply {
        Whole rank = 0;
        Whole points = 0;
        Whole gold = 0;
        std::vector<RewardEntry> rewards;
        std::vector<HunLeaderReward> leaderRewards;
    };
    static Reply read(const ReplyReader& reply);
};

// Claims the raid's reward: the gold of the points, the rank's rewards and the prestige of the leaders.
struct GetHunAward {
    static constexpr auto name = "getHunAward";
    struct Reply {
        Whole gold = 0;
        std::vector<RewardEntry> rewards;
        Whole prestige = 0;
    };
    static Reply read(const ReplyReader& reply);
    Ledger ledger(const Reply& reply) const;
};

} // namespace kestrel::command
